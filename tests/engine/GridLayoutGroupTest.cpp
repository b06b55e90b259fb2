/*
 * Lays out small cells in a grid and compares their world rectangles with positions worked out by
 * hand. One table covers start corner, fill direction and block alignment under a fixed column
 * count; the other tests cover a column count taken from the width and children that are switched
 * off. Layout runs either at once through LayoutRebuilder::ForceRebuild or in the next
 * Runtime::Step, and positions are only read after one of these. World y grows upwards, so rows
 * further down have smaller y.
 */
#include "engine/ui/GridLayoutGroup.h"

#include <gtest/gtest.h>

#include <vector>

#include "UiTestFixture.h"
#include "engine/ui/LayoutRebuilder.h"

using namespace Engine;

namespace {
using Corner = GridLayoutGroup::Corner;
using StartAxis = GridLayoutGroup::Axis;

struct GridCase {
    const char* name;
    Corner corner;
    StartAxis axis;
    TextAnchor alignment;
    // For the centred case the block is 2 * 100 + 5 = 205 wide and 2 * 50 + 5 = 105 high. Half the
    // surplus goes before it: x = 10 + 42.5 = 52.5, and the first row's bottom is 300 - 20 - 87.5
    // - 50 = 142.5.
    std::vector<Vector2> bottomLefts;  // world bottom-left corner of each child, in sibling order
};

// A 300 x 300 grid at the screen's origin, 2 fixed columns of 100 x 50 cells, spacing 5,
// padding left 10 and top 20, three children. Rows from the top: y = 230 and 175; columns
// x = 10 and 115.
const GridCase kGridCases[] = {
    {"upper left", Corner::UpperLeft, StartAxis::Horizontal, TextAnchor::UpperLeft, {{10, 230}, {115, 230}, {10, 175}}},
    {"upper right",
     Corner::UpperRight,
     StartAxis::Horizontal,
     TextAnchor::UpperLeft,
     {{115, 230}, {10, 230}, {115, 175}}},
    {"lower left", Corner::LowerLeft, StartAxis::Horizontal, TextAnchor::UpperLeft, {{10, 175}, {115, 175}, {10, 230}}},
    {"lower right",
     Corner::LowerRight,
     StartAxis::Horizontal,
     TextAnchor::UpperLeft,
     {{115, 175}, {10, 175}, {115, 230}}},
    {"columns first",
     Corner::UpperLeft,
     StartAxis::Vertical,
     TextAnchor::UpperLeft,
     {{10, 230}, {10, 175}, {115, 230}}},
    // Surplus 85 x 175 split evenly around the block.
    {"centred block",
     Corner::UpperLeft,
     StartAxis::Horizontal,
     TextAnchor::MiddleCenter,
     {{52.5f, 142.5f}, {157.5f, 142.5f}, {52.5f, 87.5f}}},
};

class GridLayoutGroupTest : public UiTestFixture {};
}  // namespace

TEST_F(GridLayoutGroupTest, ChildrenFillCellsFromTheStartCorner) {
    for (const auto& c : kGridCases) {
        RectTransform* grid = Box(c.name, canvasObject, {300, 300}, {0, 0}, {0, 0}, {0, 0});
        auto* g = grid->gameObject()->AddComponent<GridLayoutGroup>();
        g->cellSize = {100, 50};
        g->spacing = {5, 5};
        g->padding.left = 10;
        g->padding.top = 20;
        g->constraint = GridLayoutGroup::Constraint::FixedColumnCount;
        g->constraintCount = 2;
        // The corner and axis decide which cell each child takes, while the alignment moves the
        // block as a whole. With three children in four cells, the empty cell shows which way the
        // grid was filled.
        g->startCorner = c.corner;
        g->startAxis = c.axis;
        g->childAlignment = c.alignment;
        std::vector<RectTransform*> kids;
        // The children start at 1 x 1, so the 100 x 50 checked below can only come from the grid's
        // cell size.
        for (int i = 0; i < 3; ++i) kids.push_back(Box("cell", grid->gameObject(), {1, 1}));
        LayoutRebuilder::ForceRebuild(grid);
        for (size_t i = 0; i < kids.size(); ++i) {
            const Rect r = kids[i]->WorldRect();
            EXPECT_NEAR(r.x, c.bottomLefts[i].x, 1e-3) << c.name << " child " << i;
            EXPECT_NEAR(r.y, c.bottomLefts[i].y, 1e-3) << c.name << " child " << i;
            EXPECT_NEAR(r.width, 100, 1e-3) << c.name;
            EXPECT_NEAR(r.height, 50, 1e-3) << c.name;
        }
        // The grids share one canvas and one place, so each is switched off before the next case
        // builds its own.
        grid->gameObject()->SetActive(false);
    }
}

TEST_F(GridLayoutGroupTest, FlexibleGridFitsAsManyColumnsAsTheWidthAllows) {
    RectTransform* grid = Box("grid", canvasObject, {320, 300}, {0, 0}, {0, 0}, {0, 0});
    auto* g = grid->gameObject()->AddComponent<GridLayoutGroup>();
    // Neither a constraint nor spacing is set, so the defaults are under test too. Three cells
    // take 300 of the 320 and a fourth would need 400, so child 3 wraps to x = 0 in the second
    // row, whose bottom is at 300 - 2 * 100 = 100.
    g->cellSize = {100, 100};
    for (int i = 0; i < 4; ++i) Box("cell", grid->gameObject(), {1, 1});
    Runtime::Step();                                           // the per-frame pass lays it out
    EXPECT_NEAR(grid->GetChild(2)->WorldRect().x, 200, 1e-3);  // three fit in 320
    EXPECT_NEAR(grid->GetChild(3)->WorldRect().x, 0, 1e-3);
    EXPECT_NEAR(grid->GetChild(3)->WorldRect().y, 100, 1e-3);
}

TEST_F(GridLayoutGroupTest, InactiveChildrenLeaveNoGap) {
    RectTransform* grid = Box("grid", canvasObject, {300, 100}, {0, 0}, {0, 0}, {0, 0});
    auto* g = grid->gameObject()->AddComponent<GridLayoutGroup>();
    g->cellSize = {100, 100};
    Box("a", grid->gameObject(), {1, 1});
    Box("b", grid->gameObject(), {1, 1})->gameObject()->SetActive(false);
    RectTransform* c = Box("c", grid->gameObject(), {1, 1});
    Runtime::Step();
    // The third child takes the second cell, at x = 100; if the inactive one still held its place,
    // this would be 200.
    EXPECT_NEAR(c->WorldRect().x, 100, 1e-3);
}
