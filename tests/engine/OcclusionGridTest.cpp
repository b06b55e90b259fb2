#include <gtest/gtest.h>

#include "engine/raster/OcclusionGrid.h"

using namespace Engine;

namespace {
// A screen of 100 x 60 pixels (the last column and row of cells cut by its edges). Item 2
// covers all of it; item 5 covers x 16..56, y 8..40 in two parts that meet at y 20, in the
// middle of a row of cells. Of item 5 the cells along its edges do not count.
TEST(OcclusionGrid, HidesWhatTheOpaquePartsOfItemsInFrontCoverWhole) {
    struct Case {
        const char* what;
        SDL_Rect area;
        int item;
        bool hidden;
    };
    const Case cases[] = {
        {"inside item 5 and across the meeting of its parts, from behind", {26, 18, 20, 12}, 4, true},
        {"the same, from item 5 itself", {26, 18, 20, 12}, 5, false},
        {"along item 5's edge, from behind it", {17, 9, 6, 6}, 4, false},
        {"along item 5's edge, from behind both", {17, 9, 6, 6}, 1, true},
        {"the cells cut by the screen's edges", {90, 50, 20, 20}, 1, true},
        {"off the screen", {200, 200, 10, 10}, 0, false},
    };
    OcclusionGrid grid;
    grid.Reset(100, 60);
    EXPECT_FALSE(grid.Hides({0, 0, 10, 10}, 0));
    grid.AddOpaque({-5, -5, 120, 80});
    grid.EndItem(2);
    grid.AddOpaque({16, 8, 40, 12});
    grid.AddOpaque({16, 20, 40, 20});
    grid.EndItem(5);
    for (const Case& c : cases) EXPECT_EQ(grid.Hides(c.area, c.item), c.hidden) << c.what;
    grid.Reset(100, 60);
    EXPECT_FALSE(grid.Hides({26, 18, 20, 12}, 0)) << "Reset forgets";
}
}  // namespace
