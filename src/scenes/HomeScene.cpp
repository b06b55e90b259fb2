#include "core/FitContentToScreen.h"
#include "play/menus/HomeManager.h"
#include "scenes/OverlayTemplates.h"
#include "scenes/PopupParts.h"
#include "scenes/SceneBuilders.h"
#include "scenes/SceneParts.h"
#include "shell/HomeLayout.h"
#include "tables/ArtCatalog.h"

namespace TuvoCore {

namespace SceneBuilders {

namespace {
// The logo over a big play button, low enough to keep clear of the overlay's corner buttons;
// landscape puts them closer together.
// The play button's caption sits under it.
struct HomeLayout {
    Engine::Vector2 logoPosition;
    Engine::Vector2 playPosition;
    float playSize;
    Engine::Vector2 captionPosition;
    int captionSize;
};
constexpr HomeLayout kPortrait = {{0, 400}, {0, -120}, 360, {0, -370}, 84};
constexpr HomeLayout kLandscape = {{0, 300}, {0, -140}, 300, {0, -350}, 72};
constexpr Engine::Vector2 kCaptionBox{700, 120};
}  // namespace

void BuildHome(Engine::Scene&) {
    const HomeLayout& layout = SceneParts::IsLandscape() ? kLandscape : kPortrait;
    Engine::GameObject* panel = SceneParts::MakeScreen("HomeScreen");
    auto* manager = panel->AddComponent<HomeManager>();
    auto* fit = SceneParts::MakeBackground(panel, ArtCatalog::Backgrounds::kHome)
                    ->gameObject()
                    ->AddComponent<TuvoCore::FitContentToScreen>();
    fit->screen = panel->transform();
    SceneParts::MakeImage("logo", panel, ArtCatalog::Ui::kHomeLogo, {0.5f, 0.5f}, layout.logoPosition);
    Engine::Button* play = SceneParts::MakeButton("playButton", panel, ArtCatalog::Ui::kPlayButton, {0.5f, 0.5f},
                                                  layout.playPosition, {layout.playSize, layout.playSize});
    Engine::Text* caption =
        PopupParts::Label("playLabel", panel, "Play", layout.captionSize, layout.captionPosition, kCaptionBox, true);
    PopupParts::Localize(caption, "home_play");
    Engine::Ref<HomeManager> ref(manager);
    play->onClick.Add([ref] {
        if (HomeManager* m = ref.get()) m->PressPlayButton();
    });
    // The child's own album: a picture frame in the bottom corner, no words needed.
    Engine::Button* pictures = SceneParts::MakeButton("picturesButton", panel, ArtCatalog::Ui::kPicturesButton, {0, 0},
                                                      {170, 170}, {200, 200});
    pictures->onClick.Add([ref] {
        if (HomeManager* m = ref.get()) m->PressPicturesButton();
    });
    Engine::GameObject::Create("HomeLayout")->AddComponent<TuvoCore::HomeLayout>()->overlayTemplate =
        OverlayTemplates::HomeOverlay();
}

}  // namespace SceneBuilders

}  // namespace TuvoCore
