#pragma once
#include <vector>

#include "engine/data/Bitmap.h"

namespace Engine {

// Where a picture is not fully clear, in tiles: big layers of the character (body, hair, the
// background arch) are mostly clear pixels, and blending those changes nothing, so the renderer
// draws only the tiles that hold something; and where tiles are wholly opaque they need no
// blending and hide what lies under them. Made once per texture, when it is first drawn big.
class AlphaCoverage {
public:
    static constexpr int kTile = 16;  // texels a side

    // A texel rectangle, half-open: [x0, x1) x [y0, y1).
    struct Area {
        int x0 = 0, y0 = 0, x1 = 0, y1 = 0;
        int width() const { return x1 - x0; }
        int height() const { return y1 - y0; }
    };

    explicit AlphaCoverage(const Bitmap& rgba);

    // Rectangles inside `within` that hold every texel of it with alpha above zero: one per run
    // of tiles along a row of tiles, cut to `within`. Returns the texels they cover.
    long long Cover(const Area& within, std::vector<Area>& out) const;
    // The same for tiles whose every texel, and every texel next to them, is fully opaque: a
    // sampler that lands a hair outside such a tile still reads opaque texels.
    long long CoverOpaque(const Area& within, std::vector<Area>& out) const;
    // Whether every texel of `within` (cut to the picture; not empty) is fully opaque.
    bool Opaque(const Area& within) const;

private:
    // The runs of set tiles along each row of tiles, found once: the renderer asks for them
    // every frame, for every big layer.
    struct Runs {
        struct Run {
            int c0, c1;  // tiles [c0, c1)
        };
        std::vector<Run> runs;        // row by row, left to right
        std::vector<size_t> rowEnds;  // runs [rowEnds[r - 1], rowEnds[r]) lie on row r
    };
    static Runs FindRuns(const std::vector<bool>& tiles, int columns, int rows);
    long long Join(const Runs& runs, const Area& within, std::vector<Area>& out) const;

    int columns_ = 0, rows_ = 0, width_ = 0, height_ = 0;
    std::vector<bool> opaque_;  // per tile, row by row, with the one-texel ring around it
    Runs usedRuns_, opaqueRuns_;
    bool allOpaque_ = false;
};

}  // namespace Engine
