/*
 * Checks how a picture's alpha is turned into rectangles of whole tiles: Cover returns those that
 * hold something visible, CoverOpaque those that are solid together with their neighbours, and
 * Opaque answers for a single rectangle. The pictures are built from tile maps or with one
 * see-through texel, and sizes are given in multiples of the tile size, so the expected areas
 * follow it if it changes. Areas have exclusive right and bottom edges, and both cover calls
 * return the number of texels in the areas they add.
 */
#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "engine/data/AlphaCoverage.h"

using namespace Engine;

namespace {
constexpr int kT = AlphaCoverage::kTile;

// A 4 x 3 tile picture, clear except for the tiles marked '#', each with one visible texel
// somewhere inside (so a tile counts as soon as one texel shows).
Bitmap Tiles(const std::vector<std::string>& rows, int width = 4 * kT, int height = 3 * kT) {
    Bitmap b;
    b.width = width;
    b.height = height;
    b.channels = 4;
    // The stride comes from the width and channels, so those must be set before the pixels are
    // allocated.
    b.pixels.assign(b.stride() * height, 0);
    for (int r = 0; r < static_cast<int>(rows.size()); ++r)
        for (int c = 0; c < static_cast<int>(rows[r].size()); ++c)
            if (rows[r][c] == '#')
                b.at(std::min(width - 1, c * kT + (r + c) % kT), std::min(height - 1, r * kT + 3))[3] = 1;
    return b;
}

using Area = AlphaCoverage::Area;

struct CoverCase {
    const char* name;
    std::vector<std::string> tiles;
    Area within;
    std::vector<Area> expected;
};
// Found by GoogleTest through the argument's type, so a failure shows the case's name instead of
// its raw bytes.
void PrintTo(const CoverCase& c, std::ostream* os) { *os << c.name; }

class AlphaCoverageTest : public ::testing::TestWithParam<CoverCase> {};

TEST_P(AlphaCoverageTest, CoversEveryVisibleTileAndNoClearOne) {
    const CoverCase& c = GetParam();
    AlphaCoverage coverage(Tiles(c.tiles));
    std::vector<Area> out;
    long long texels = coverage.Cover(c.within, out);
    ASSERT_EQ(out.size(), c.expected.size());
    long long expectedTexels = 0;
    // Compared by position, so the order counts as well: areas come from top to bottom and, within
    // a row, from left to right.
    for (size_t i = 0; i < out.size(); ++i) {
        EXPECT_EQ(out[i].x0, c.expected[i].x0) << i;
        EXPECT_EQ(out[i].y0, c.expected[i].y0) << i;
        EXPECT_EQ(out[i].x1, c.expected[i].x1) << i;
        EXPECT_EQ(out[i].y1, c.expected[i].y1) << i;
        expectedTexels += static_cast<long long>(c.expected[i].width()) * c.expected[i].height();
    }
    EXPECT_EQ(texels, expectedTexels);
}

const Area kAll{0, 0, 4 * kT, 3 * kT};
// Equal runs in touching rows merge: ".##." twice gives one area from kT, 0 to 3 * kT, 2 * kT. The
// result is cut to the asked rectangle by texel, not by tile, so {5, 7, 40, 20} yields 35 x 13 =
// 455 texels.
INSTANTIATE_TEST_SUITE_P(
    Cases, AlphaCoverageTest,
    ::testing::Values(
        CoverCase{"AllClear", {"....", "....", "...."}, kAll, {}},
        CoverCase{"AllUsedIsOneArea", {"####", "####", "####"}, kAll, {{0, 0, 4 * kT, 3 * kT}}},
        CoverCase{"RunsAlongARow", {"##.#", "....", "...."}, kAll, {{0, 0, 2 * kT, kT}, {3 * kT, 0, 4 * kT, kT}}},
        CoverCase{"SameColumnsBelowGrowDown",
                  {".##.", ".##.", "#..."},
                  kAll,
                  {{kT, 0, 3 * kT, 2 * kT}, {0, 2 * kT, kT, 3 * kT}}},
        CoverCase{
            "ARowBetweenBreaksTheGrowth", {"#...", "....", "#..."}, kAll, {{0, 0, kT, kT}, {0, 2 * kT, kT, 3 * kT}}},
        CoverCase{"CutToTheAskedRectangle", {"####", "####", "####"}, {5, 7, 40, 20}, {{5, 7, 40, 20}}},
        CoverCase{
            "AskedPastThePictureIsCutToIt", {"...#", "....", "...."}, {-10, -10, 500, 500}, {{3 * kT, 0, 4 * kT, kT}}},
        CoverCase{"NothingAskedNothingGiven", {"####", "####", "####"}, {20, 20, 20, 30}, {}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(AlphaCoverage, APartTileAtTheEdgeCounts) {
    // The third column of tiles is just 5 texels wide, and the one visible texel sits in its last
    // corner. The area must end at the picture's edge, giving 5 * kT texels rather than a whole
    // tile.
    Bitmap b = Tiles({}, 2 * kT + 5, kT);
    b.at(2 * kT + 4, kT - 1)[3] = 200;
    std::vector<Area> out;
    EXPECT_EQ(AlphaCoverage(b).Cover({0, 0, b.width, b.height}, out), 5LL * kT);
    ASSERT_EQ(out.size(), 1u);
    EXPECT_EQ(out[0].x0, 2 * kT);
    EXPECT_EQ(out[0].x1, 2 * kT + 5);
}

TEST(AlphaCoverage, APictureWithoutAlphaIsAllCovered) {
    Bitmap b;
    b.width = 40;
    b.height = 20;
    b.channels = 3;
    // Every byte is 0, but with three channels none of them is alpha, so the full 40 x 20 = 800
    // texels count.
    b.pixels.assign(b.stride() * b.height, 0);
    std::vector<Area> out;
    EXPECT_EQ(AlphaCoverage(b).Cover({0, 0, 40, 20}, out), 800);
}
}  // namespace

namespace {
// A picture of 4 x 3 tiles, opaque but for one see-through texel at `hole` (none: x < 0).
Bitmap OpaqueWithHole(int holeX, int holeY) {
    Bitmap b;
    b.width = 4 * kT;
    b.height = 3 * kT;
    b.channels = 4;
    b.pixels.assign(b.stride() * b.height, 255);
    // One step below full alpha is already enough to make a texel see-through.
    if (holeX >= 0) b.at(holeX, holeY)[3] = 254;
    return b;
}

// Opaque tiles are those a sampler may read a texel beside without meeting a see-through one.
TEST(AlphaCoverageOpaque, ASeeThroughTexelSpoilsItsTileAndTheTilesAroundIt) {
    struct Case {
        int holeX, holeY;
        Area within;
        bool opaque;
    };
    // The spoiling spreads by whole tiles, wherever in its tile the hole lies: one in the middle
    // of tile 0, 0 also spoils tile 1, 1, while the columns from 2 * kT on stay opaque.
    const Case cases[] = {
        {-1, 0, kAll, true},                                  // no hole
        {kT / 2, kT / 2, kAll, false},                        // a hole in the first tile
        {kT / 2, kT / 2, {2 * kT, 0, 4 * kT, 3 * kT}, true},  // two tiles away: untouched
        {kT / 2, kT / 2, {kT, kT, 2 * kT, 2 * kT}, false},    // its diagonal neighbour
        {kT - 1, 0, {kT, 0, 2 * kT, kT}, false},              // on the edge of the tile next to it
        {0, 0, {0, 0, 0, 0}, false},                          // an empty rectangle is not opaque
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.holeX) + "," + std::to_string(c.holeY));
        AlphaCoverage coverage(OpaqueWithHole(c.holeX, c.holeY));
        EXPECT_EQ(coverage.Opaque(c.within), c.opaque);
    }
}

TEST(AlphaCoverageOpaque, CoverOpaqueLeavesOutTheSpoiltTiles) {
    AlphaCoverage coverage(OpaqueWithHole(kT / 2, kT / 2));  // spoils the top left 2 x 2 tiles
    std::vector<Area> out;
    const long long texels = coverage.CoverOpaque(kAll, out);
    // Of the 12 tiles, 4 are spoilt, which leaves 8 full tiles.
    EXPECT_EQ(texels, (12 - 4) * kT * kT);
    // The spoilt block sits in the picture's corner, so an area overlaps it exactly when both its
    // left and top edges lie before 2 * kT.
    for (const Area& a : out) EXPECT_FALSE(a.x0 < 2 * kT && a.y0 < 2 * kT) << a.x0 << "," << a.y0;
}
}  // namespace
