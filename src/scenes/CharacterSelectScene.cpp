#include <string>

#include "core/FitContentToScreen.h"
#include "localization/FlipLayout.h"
#include "play/menus/SelectButton.h"
#include "play/menus/SelectManager.h"
#include "play/stage/GamePlayManager.h"
#include "scenes/PopupParts.h"
#include "scenes/SceneBuilders.h"
#include "scenes/SceneParts.h"
#include "tables/ArtCatalog.h"

namespace TuvoCore {

namespace SceneBuilders {

namespace {
// The six girls in a grid: two columns in portrait, three in landscape.
// The title runs along the top: under the back button in portrait, beside it in landscape,
// where it fits between the top edge and the first row.
struct SelectLayout {
    int columns;
    Engine::Vector2 cell;
    Engine::Vector2 gridCentre;
    float titleY;  // from the top edge
    Engine::Vector2 titleBox;
    int titleSize;
};
constexpr SelectLayout kPortrait = {2, {420, 420}, {0, -60}, -300, {900, 140}, 80};
constexpr SelectLayout kLandscape = {3, {400, 400}, {0, -40}, -95, {1000, 110}, 64};
constexpr float kInset = 110;

Engine::Vector2 CellPosition(const SelectLayout& layout, int slot) {
    const int rows = (ArtCatalog::kCharacterCount + layout.columns - 1) / layout.columns;
    const int column = slot % layout.columns;
    const int row = slot / layout.columns;
    const float x = (static_cast<float>(column) - (layout.columns - 1) / 2.f) * layout.cell.x;
    const float y = ((rows - 1) / 2.f - static_cast<float>(row)) * layout.cell.y;
    return layout.gridCentre + Engine::Vector2{x, y};
}
void AddTitle(Engine::GameObject* panel, const SelectLayout& layout) {
    Engine::Text* title =
        PopupParts::Label("title", panel, "Choose your friend!", layout.titleSize, {0, 0}, layout.titleBox, true);
    title->transform()->Place({0.5f, 1}, {0.5f, 0.5f}, {0, layout.titleY}, layout.titleBox);
    PopupParts::Localize(title, "select_title");
}
}  // namespace

void BuildCharacterSelect(Engine::Scene&) {
    const SelectLayout& layout = SceneParts::IsLandscape() ? kLandscape : kPortrait;
    Engine::GameObject* panel = SceneParts::MakeScreen("CharacterSelectScreen");
    // Right to left, the back button moves to the top right and points right; the grid mirrors.
    panel->AddComponent<TuvoCore::FlipLayout>();
    auto* fit = SceneParts::MakeBackground(panel, ArtCatalog::Backgrounds::kSelect)
                    ->gameObject()
                    ->AddComponent<TuvoCore::FitContentToScreen>();
    fit->screen = panel->transform();
    auto* manager = panel->AddComponent<SelectManager>();
    manager->clickSoundName = ArtCatalog::Sounds::kCharacterPick;
    for (int c = 1; c <= ArtCatalog::kCharacterCount; ++c) {
        const std::string portrait = GamePlayManager::FormatPath(ArtCatalog::kCharacterPortraitPath, c);
        // The manager plays the choosing sound itself.
        Engine::Button* button = SceneParts::MakeButton("character" + std::to_string(c), panel, portrait, {0.5f, 0.5f},
                                                        CellPosition(layout, c - 1), {0, 0}, false);
        auto* select = button->gameObject()->AddComponent<SelectButton>();
        select->characterIndex = c;
        manager->selectButtons.emplace_back(select);
    }
    AddTitle(panel, layout);
    Engine::Button* back =
        SceneParts::MakeButton("backButton", panel, ArtCatalog::Ui::kBackButton, {0, 1}, {kInset, -kInset});
    back->gameObject()->AddComponent<TuvoCore::FlipParams>()->param.mirrorPicture = true;
    Engine::Ref<SelectManager> ref(manager);
    back->onClick.Add([ref] {
        if (SelectManager* m = ref.get()) m->BackScreen();
    });
}

}  // namespace SceneBuilders

}  // namespace TuvoCore
