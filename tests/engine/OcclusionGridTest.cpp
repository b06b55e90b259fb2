#include <gtest/gtest.h>

#include "engine/render/OcclusionGrid.h"

using namespace Engine;

namespace {
constexpr int kC = OcclusionGrid::kCell;

// One grid of 100 x 60 pixels (the last column and row of cells cut by the edge); item 5
// covers x 16..56, y 8..40 and item 2 the whole screen.
TEST(OcclusionGrid, HidesOnlyWhatItemsInFrontCoverWhole) {
    struct Case {
        const char* what;
        SDL_Rect area;
        int item;
        bool hidden;
    };
    const Case cases[] = {
        {"inside item 5, from behind it", {20, 10, 30, 20}, 4, true},
        {"inside item 5, from item 5 itself", {20, 10, 30, 20}, 5, false},
        {"one pixel past item 5, behind both", {20, 10, 37, 20}, 1, true},
        {"one pixel past item 5, between them", {20, 10, 37, 20}, 3, false},
        {"a cell item 5 cuts, not whole", {12, 10, 8, 8}, 4, false},
        {"the cells cut by the screen's edge", {90, 50, 20, 20}, 1, true},
        {"off the screen", {200, 200, 10, 10}, 0, false},
    };
    OcclusionGrid grid;
    grid.Reset(100, 60);
    EXPECT_FALSE(grid.Hides({0, 0, 10, 10}, 0));
    grid.Add({-5, -5, 120, 80}, 2);
    grid.Add({2 * kC, kC, 5 * kC, 4 * kC}, 5);
    for (const Case& c : cases) EXPECT_EQ(grid.Hides(c.area, c.item), c.hidden) << c.what;
    grid.Reset(100, 60);
    EXPECT_FALSE(grid.Hides({20, 10, 30, 20}, 0)) << "Reset forgets";
}
}  // namespace
