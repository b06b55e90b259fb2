#include <algorithm>
#include <array>
#include <cmath>
#include <string>

#include "engine/assets/Resources.h"
#include "engine/base/Screen.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectMask2D.h"
#include "scenes/SceneBuilders.h"
#include "shell/CompanySplashManager.h"
#include "tables/ArtCatalog.h"

namespace TuvoCore {

// The company splash. Everything is placed around the screen centre, so the same layout serves
// portrait and landscape; only the scaler's reference turns with the screen.
namespace {

using Engine::GameObject;
using Engine::Image;
using Engine::Vector2;

constexpr float kLetterGap = 12;
constexpr float kLogoCentreY = -220;  // the row of letters, 270 units high
// The edge the cat peeks over: a little below the drawn tops of the letters (their pictures
// have a margin), so the clipping edge is hidden behind the letters themselves.
constexpr float kLogoTopY = -175;

std::string LetterName(int letter) { return "logo_letter_" + std::to_string(letter); }

Image* AddImage(GameObject* parent, const std::string& name, Engine::SpritePtr sprite, Vector2 position) {
    auto* go = GameObject::Create(name, parent);
    auto* image = go->AddComponent<Image>();
    image->sprite = std::move(sprite);
    image->raycastTarget = false;
    go->transform()->anchoredPosition = position;
    if (image->sprite) image->SetNativeSize();
    return image;
}

// A square that covers the whole canvas of this screen, so no edge of the picture shows.
Vector2 BackgroundSize(const Engine::CanvasScaler* scaler) {
    const float w = static_cast<float>(std::max(Engine::Screen::width(), 1));
    const float h = static_cast<float>(std::max(Engine::Screen::height(), 1));
    const float factor = scaler->ComputeScaleFactor(w, h, Engine::Screen::dpi());
    const float side = std::ceil(std::max(w, h) / factor);
    return {side, side};
}

GameObject* BuildCanvas() {
    auto* canvasObject = GameObject::Create("Canvas");
    canvasObject->AddComponent<Engine::Canvas>();
    auto* scaler = canvasObject->AddComponent<Engine::CanvasScaler>();
    scaler->uiScaleMode = Engine::CanvasScaler::ScaleMode::ScaleWithScreenSize;
    const bool landscape = Engine::Screen::width() > Engine::Screen::height();
    scaler->referenceResolution = landscape ? Vector2{1920, 1080} : Vector2{1080, 1920};
    scaler->matchWidthOrHeight = landscape ? 1.f : 0.f;
    return canvasObject;
}

// The logo letters: the dim ones always, the lit ones on top, transparent until lit.
std::array<GameObject*, 4> BuildLogo(GameObject* screen, const Engine::SpriteAtlasPtr& atlas) {
    std::array<GameObject*, 4> lit{};
    float width = -kLetterGap;
    for (int i = 1; i <= 4; ++i) {
        auto sprite = atlas ? atlas->GetSprite(LetterName(i)) : nullptr;
        width += (sprite ? sprite->nativeSize().x : 125.f) + kLetterGap;
    }
    auto* logo = GameObject::Create("Logo", screen);
    float x = -width / 2;
    for (int i = 1; i <= 4; ++i) {
        auto sprite = atlas ? atlas->GetSprite(LetterName(i)) : nullptr;
        const float w = sprite ? sprite->nativeSize().x : 125.f;
        const Vector2 at{x + w / 2, kLogoCentreY};
        AddImage(logo, LetterName(i) + "_off", atlas ? atlas->GetSprite(LetterName(i) + "_off") : nullptr, at);
        auto* full = AddImage(logo, LetterName(i) + "_full", sprite, at);
        full->color = Engine::Color(1, 1, 1, 0);
        lit[i - 1] = full->gameObject();
        x += w + kLetterGap;
    }
    return lit;
}

// What lies behind the logo's top edge is clipped, so the cat and its paws rise over it. The
// stage inside sits on the screen centre, where the cat's final place is given.
GameObject* BuildCatStage(GameObject* screen) {
    auto* window = GameObject::Create("CatWindow", screen);
    window->AddComponent<Engine::RectMask2D>();
    auto* rect = window->transform();
    rect->anchorMin = {0, 0.5f};
    rect->anchorMax = {1, 1};
    rect->SetOffsetMin({0, kLogoTopY});
    rect->SetOffsetMax({0, 0});
    auto* stage = GameObject::Create("CatStage", window);
    stage->transform()->Place({0.5f, 0}, {0.5f, 0.5f}, {0, -kLogoTopY}, {0, 0});
    return stage;
}

void BuildSkip(GameObject* screen, TuvoCore::CompanySplashManager* manager) {
    auto* go = GameObject::Create("SkipButton", screen);
    go->transform()->Stretch();
    auto* image = go->AddComponent<Image>();
    image->color = Engine::Color::Clear();
    auto* button = go->AddComponent<Engine::Button>();
    button->targetGraphic = image;
    Engine::Ref<TuvoCore::CompanySplashManager> target = manager;
    button->onClick.Add([target] {
        if (target) target->MoveToTheNextScreen();
    });
}

}  // namespace

namespace SceneBuilders {

void BuildCompanySplash(Engine::Scene&) {
    auto atlas = Engine::Resources::LoadAtlas(ArtCatalog::Splash::kAtlas);
    auto* canvas = BuildCanvas();
    auto* screen = GameObject::Create("CompanySplashScreen", canvas);
    screen->transform()->Stretch();

    auto* background =
        AddImage(screen, "Background", Engine::Resources::LoadSprite(ArtCatalog::Backgrounds::kSplash), {0, 0});
    background->transform()->sizeDelta = BackgroundSize(canvas->GetComponent<Engine::CanvasScaler>());

    auto* stage = BuildCatStage(screen);
    auto* cat = AddImage(stage, "Cat",
                         atlas ? atlas->GetSprite(TuvoCore::CompanySplashManager::FrameName(
                                     TuvoCore::CompanySplashManager::kCatPeaking, 1))
                               : nullptr,
                         {0, 0});
    // Bottom of the frame on the logo's edge, right of the centre; the frames rise from there.
    constexpr float kFrame = ArtCatalog::Splash::kCatFrameSize;
    cat->transform()->Place({0.5f, 0.5f}, {1, 0.25f}, {250, kLogoTopY + kFrame * 0.25f}, {kFrame, kFrame});
    auto* paws = AddImage(stage, "CatPaws", atlas ? atlas->GetSprite(ArtCatalog::Splash::kPaws) : nullptr,
                          {204, kLogoTopY - 45});  // resting just below the edge, out of sight
    auto* pawsTarget = GameObject::Create("PawsTarget", stage);
    pawsTarget->transform()->anchoredPosition = {90, kLogoTopY + 15};

    auto lit = BuildLogo(screen, atlas);

    auto* manager = screen->AddComponent<TuvoCore::CompanySplashManager>();
    manager->catImage = cat;
    manager->catPawsImage = paws;
    manager->pawsTarget = pawsTarget->transform();
    manager->catAtlas = atlas;
    manager->screen = screen->transform();
    manager->logoLetter1Full = lit[0];
    manager->logoLetter2Full = lit[1];
    manager->logoLetter3Full = lit[2];
    manager->logoLetter4Full = lit[3];
    BuildSkip(screen, manager);
}

}  // namespace SceneBuilders

}  // namespace TuvoCore
