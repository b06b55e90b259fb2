#include "scenes/OverlayTemplates.h"

#include "engine/assets/Resources.h"
#include "engine/base/Screen.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/Image.h"
#include "scenes/LanguagesButtonTemplate.h"
#include "scenes/MoreGamesButtonTemplate.h"
#include "shell/ForParentsButton.h"
#include "tables/ArtCatalog.h"
#include "windows/RateUsButton.h"

namespace TuvoCore {

namespace OverlayTemplates {
namespace {

constexpr float kButtonSize = 180;
constexpr float kMargin = 40;

// A screen-space canvas laid out for the screen's shape at the moment the copy is made.
Engine::GameObject* OverlayCanvas(const std::string& name, Engine::GameObject* parent) {
    auto* root = Engine::GameObject::Create(name, parent);
    auto* canvas = root->AddComponent<Engine::Canvas>();
    canvas->sortingOrder = kSortingOrder;
    auto* scaler = root->AddComponent<Engine::CanvasScaler>();
    scaler->uiScaleMode = Engine::CanvasScaler::ScaleMode::ScaleWithScreenSize;
    const bool landscape = Engine::Screen::width() > Engine::Screen::height();
    scaler->referenceResolution = landscape ? Engine::Vector2{1920, 1080} : Engine::Vector2{1080, 1920};
    scaler->matchWidthOrHeight = landscape ? 1.f : 0.f;
    return root;
}

// A square picture button whose top left corner sits at `position` from the parent's.
Engine::GameObject* CornerButton(const std::string& name, Engine::GameObject* parent, const char* sprite,
                                 Engine::Vector2 position) {
    auto* g = Engine::GameObject::Create(name, parent);
    g->transform()->Place({0, 1}, {0, 1}, position, {kButtonSize, kButtonSize});
    auto* image = g->AddComponent<Engine::Image>();
    image->sprite = Engine::Resources::LoadSprite(sprite);
    image->preserveAspect = true;
    auto* button = g->AddComponent<Engine::Button>();
    button->transition = Engine::Selectable::Transition::ColorTint;
    button->targetGraphic = image;
    return g;
}

// The padlock button in the top left corner.
void AddForParentsButton(Engine::GameObject* overlay) {
    CornerButton(kForParentsButtonName, overlay, ArtCatalog::Ui::kForParentsButton, {kMargin, -kMargin})
        ->AddComponent<TuvoCore::ForParentsButton>();
}

// The star button under the padlock, alone in its holder.
void AddRateUsButton(Engine::GameObject* overlay) {
    auto* holder = Engine::GameObject::Create(kRateUsHolderName, overlay);
    holder->transform()->Place({0, 1}, {0, 1}, {kMargin, -2 * kMargin - kButtonSize}, {kButtonSize, kButtonSize});
    CornerButton(kRateUsButtonName, holder, ArtCatalog::Ui::kRateUsButton, {0, 0})
        ->AddComponent<TuvoCore::RateUsButton>();
}

Engine::GameObject* BuildOverlay(const std::string& name, Engine::GameObject* parent) {
    Engine::GameObject* overlay = OverlayCanvas(name, parent);
    AddForParentsButton(overlay);
    AddRateUsButton(overlay);
    // Bottom right; it slides in from beyond the right edge once there are games to show.
    MoreGamesButtonTemplate::Make(overlay, {1, 0}, {-kMargin - kButtonSize / 2, kMargin + kButtonSize / 2},
                                  {2 * kButtonSize, 0});
    return overlay;
}

}  // namespace

// The home screen also carries the flag button of the language chooser, top right.
Engine::Prefab HomeOverlay() {
    return Engine::Prefab(kHomeOverlayName, [](Engine::GameObject* parent) {
        Engine::GameObject* overlay = BuildOverlay(kHomeOverlayName, parent);
        LanguagesButtonTemplate::Make(overlay, {1, 1}, {-130, -130});
        return overlay;
    });
}

Engine::Prefab EndSessionOverlay() {
    return Engine::Prefab(kEndSessionOverlayName,
                          [](Engine::GameObject* parent) { return BuildOverlay(kEndSessionOverlayName, parent); });
}

}  // namespace OverlayTemplates

}  // namespace TuvoCore
