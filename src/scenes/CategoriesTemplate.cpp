/*
 * Builds the category window and its grid entry in code, each wrapped as a prefab. Build picks a
 * grid shape from the screen, derives the panel's size from it and fills in the Categories
 * component: atlas, entry prefab, grid node and count. The grid is left empty here; the component
 * receives what it needs to fill it.
 */
#include "scenes/CategoriesTemplate.h"

#include "engine/assets/Resources.h"
#include "engine/base/Screen.h"
#include "engine/ui/GridLayoutGroup.h"
#include "play/strip/Categories.h"
#include "scenes/PopupParts.h"
#include "tables/ArtCatalog.h"

namespace TuvoCore {

namespace CategoriesTemplate {

namespace {

using Engine::GameObject;
using Engine::Vector2;

constexpr float kCell = 180;  // the icons' native size
constexpr float kSpacing = 30;
constexpr float kTitleSpace = 150;
constexpr float kMargin = 70;

struct Shape {
    int columns;
    int rows;
};

// Both shapes hold 15 cells. A square screen counts as upright, because only a greater width gives
// five columns.
Shape GridShape() {
    const bool landscape = Engine::Screen::width() > Engine::Screen::height();
    return landscape ? Shape{5, 3} : Shape{3, 5};
}

// Gaps lie only between cells, so there is one fewer than cells: 3 columns take 3 * 180 + 2 * 30 =
// 600, and 5 rows take 1020.
Vector2 GridSize(Shape shape) {
    return {shape.columns * kCell + (shape.columns - 1) * kSpacing, shape.rows * kCell + (shape.rows - 1) * kSpacing};
}

GameObject* BuildGrid(GameObject* panel, Shape shape) {
    const Vector2 size = GridSize(shape);
    // Lowering the grid by half the title space leaves the whole of it above. Upright, the panel
    // is 1310 high: 220 units stay free over the grid and 70 under it.
    auto* grid = PopupParts::Node("Grid", panel, {0.5f, 0.5f}, {0, -kTitleSpace / 2}, size);
    auto* layout = grid->AddComponent<Engine::GridLayoutGroup>();
    layout->cellSize = {kCell, kCell};
    layout->spacing = {kSpacing, kSpacing};
    layout->constraint = Engine::GridLayoutGroup::Constraint::FixedColumnCount;
    // Only the columns are fixed; the rows follow from the number of entries.
    layout->constraintCount = shape.columns;
    layout->childAlignment = Engine::TextAnchor::MiddleCenter;
    return grid;
}

GameObject* Build(GameObject* parent) {
    auto* root = PopupParts::FullScreen("Categories", parent);
    PopupParts::Picture(root, ArtCatalog::Ui::kBackdrop);
    auto* window = root->AddComponent<Categories>();
    window->openWindowSoundName = ArtCatalog::Sounds::kWindowOpen;
    window->categoryIcons = Engine::Resources::LoadAtlas(ArtCatalog::kCategoryIconsAtlas);
    window->item = ItemTemplate();

    const Shape shape = GridShape();
    const Vector2 grid = GridSize(shape);
    // Upright this gives 600 + 140 = 740 by 1020 + 150 + 140 = 1310.
    const Vector2 panelSize{grid.x + 2 * kMargin, grid.y + kTitleSpace + 2 * kMargin};
    auto* panel = PopupParts::Node("Window", root, {0.5f, 0.5f}, {0, 0}, panelSize);
    const bool wide = shape.columns > shape.rows;
    PopupParts::Picture(panel, wide ? ArtCatalog::Ui::kSmallPanel : ArtCatalog::Ui::kWindowPanel);
    window->iconGrid = BuildGrid(panel, shape);
    window->categoryCount = ArtCatalog::kCategoryCount;
    // Laid-out English; the localized text component puts the language's words in.
    PopupParts::Localize(
        PopupParts::Label("Title", panel, "What shall we try?", 58, {0, panelSize.y / 2 - kMargin - 40},
                          {panelSize.x - 2 * kMargin - 160, 90}, true),
        "play_categories_title");
    auto* close = PopupParts::PictureButton("Close", panel, ArtCatalog::Ui::kCloseButton,
                                            {panelSize.x / 2 - 40, panelSize.y / 2 - 40}, {130, 130});
    // The handler holds a Ref and tests it, so a click does nothing once the window is gone.
    Engine::Ref<Categories> self(window);
    close->onClick.Add([self] {
        if (self) self->CloseWindow();
    });
    window->window = panel;
    return root;
}

GameObject* BuildItem(GameObject* parent) {
    auto* cell = PopupParts::Node("Item", parent, {0.5f, 0.5f}, {0, 0}, {kCell, kCell});
    auto* icon = PopupParts::Node("Icon", cell, {0.5f, 0.5f}, {0, 0}, {kCell, kCell});
    auto* image = icon->AddComponent<Engine::Image>();
    // The button sits on the icon, not on the cell, and tints the icon's own image.
    auto* button = icon->AddComponent<Engine::Button>();
    button->transition = Engine::Selectable::Transition::ColorTint;
    button->targetGraphic = image;
    return cell;
}

}  // namespace

Engine::Prefab Template() { return Engine::Prefab("Categories", Build); }

Engine::Prefab ItemTemplate() { return Engine::Prefab("Item", BuildItem); }

}  // namespace CategoriesTemplate

}  // namespace TuvoCore
