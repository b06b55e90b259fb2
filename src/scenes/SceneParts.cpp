/*
 * Makes the canvas of a scene and the nodes, pictures and buttons that go on it. The helpers build
 * on each other: MakeNode places an object, MakeImage puts a sprite on such a node, and MakeButton
 * makes that image pressable. A scene builder calls MakeScreen first, since the panel it returns
 * is the parent for the rest.
 */
#include "scenes/SceneParts.h"

#include "engine/assets/Resources.h"
#include "engine/base/Screen.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "play/menus/ClickSound.h"
#include "play/menus/MusicButton.h"
#include "tables/ArtCatalog.h"

namespace TuvoCore {

namespace SceneParts {

namespace {
// Portrait layouts are drawn for a 1080 x 1920 phone, landscape ones for 1920 x 1080; the
// match sits halfway so tablets and tall phones keep the stage's proportions.
constexpr Engine::Vector2 kPortraitReference{1080, 1920};
constexpr Engine::Vector2 kLandscapeReference{1920, 1080};
constexpr float kMatch = 0.5f;
}  // namespace

// A square screen counts as portrait, because the comparison is strict.
bool IsLandscape() { return Engine::Screen::width() > Engine::Screen::height(); }

Engine::GameObject* MakeScreen(const std::string& panelName) {
    auto* canvasObject = Engine::GameObject::Create("Canvas");
    canvasObject->AddComponent<Engine::Canvas>();
    auto* scaler = canvasObject->AddComponent<Engine::CanvasScaler>();
    scaler->uiScaleMode = Engine::CanvasScaler::ScaleMode::ScaleWithScreenSize;
    // The orientation is read once, here; nothing in this function follows a screen turned later.
    scaler->referenceResolution = IsLandscape() ? kLandscapeReference : kPortraitReference;
    scaler->matchWidthOrHeight = kMatch;
    auto* panel = Engine::GameObject::Create(panelName, canvasObject);
    panel->transform()->Stretch();
    // The canvas stays reachable as the panel's parent, which is how BuildSnapshot gets it.
    return panel;
}

Engine::GameObject* MakeNode(const std::string& name, Engine::GameObject* parent, Engine::Vector2 anchor,
                             Engine::Vector2 position, Engine::Vector2 size, Engine::Vector2 pivot) {
    auto* node = Engine::GameObject::Create(name, parent);
    // Place takes the pivot before the position, while MakeNode takes it last.
    node->transform()->Place(anchor, pivot, position, size);
    return node;
}

Engine::Image* MakeImage(const std::string& name, Engine::GameObject* parent, const std::string& spritePath,
                         Engine::Vector2 anchor, Engine::Vector2 position, Engine::Vector2 size) {
    auto* node = MakeNode(name, parent, anchor, position, size);
    auto* image = node->AddComponent<Engine::Image>();
    image->sprite = Engine::Resources::LoadSprite(spritePath);
    // Only a size of zero in both directions asks for the native size: {0, 50} is kept as it
    // stands, and without a sprite the image stays at 0 by 0.
    if (size.x == 0 && size.y == 0 && image->sprite) image->SetNativeSize();
    return image;
}

Engine::Button* MakeButton(const std::string& name, Engine::GameObject* parent, const std::string& spritePath,
                           Engine::Vector2 anchor, Engine::Vector2 position, Engine::Vector2 size, bool tapSound) {
    Engine::Image* image = MakeImage(name, parent, spritePath, anchor, position, size);
    auto* button = image->gameObject()->AddComponent<Engine::Button>();
    button->targetGraphic = image;
    button->transition = Engine::Selectable::Transition::ColorTint;
    if (tapSound) image->gameObject()->AddComponent<ClickSound>()->clipName = ArtCatalog::Sounds::kTap;
    return button;
}

Engine::Button* MakeMusicButton(Engine::GameObject* parent, Engine::Vector2 anchor, Engine::Vector2 position,
                                Engine::Vector2 size) {
    namespace Ui = ArtCatalog::Ui;
    // With no size given, the button takes the native size of the music-on picture.
    Engine::Button* button = MakeButton("musicButton", parent, Ui::kMusicOnButton, anchor, position, size);
    auto* music = button->gameObject()->AddComponent<MusicButton>();
    music->onSprite = Engine::Resources::LoadSprite(Ui::kMusicOnButton);
    music->offSprite = Engine::Resources::LoadSprite(Ui::kMusicOffButton);
    return button;
}

Engine::Image* MakeBackground(Engine::GameObject* parent, const std::string& spritePath) {
    // No size is passed, so the picture gets its native one; BuildSnapshot adds FitContentToScreen
    // to it afterwards.
    return MakeImage("bg", parent, spritePath, {0.5f, 0.5f}, {0, 0});
}

}  // namespace SceneParts

}  // namespace TuvoCore
