/*
 * Boils a picture's alpha channel down to per-tile flags once, in the constructor, so that later
 * questions about an area never read pixels again. The constructor marks the tiles that hold
 * something and the tiles that are solid together with their neighbours, and FindRuns turns each
 * grid into runs along the rows of tiles. Cover and CoverOpaque differ only in the run list they
 * give to Join, which cuts runs to the asked area and stacks equal ones into taller rectangles.
 * Opaque reads the per-tile flags directly.
 */
#include "engine/data/AlphaCoverage.h"

#include <algorithm>

namespace Engine {

AlphaCoverage::AlphaCoverage(const Bitmap& b) : width_(b.width), height_(b.height) {
    // Rounds up so a partial tile at the edge counts: 100 texels give (100 + 15) / 16 = 7 columns,
    // the last one 4 texels wide.
    columns_ = (b.width + kTile - 1) / kTile;
    rows_ = (b.height + kTile - 1) / kTile;
    const size_t tiles = static_cast<size_t>(columns_) * rows_;
    // Without an alpha channel every tile starts as used and opaque, and the texel scan is
    // skipped.
    std::vector<bool> used(tiles, b.channels != 4);
    opaque_.assign(tiles, b.channels != 4);
    allOpaque_ = b.channels != 4;
    if (b.channels != 4 || b.empty()) {
        usedRuns_ = opaqueRuns_ = FindRuns(used, columns_, rows_);
        return;
    }
    std::vector<bool> seeThrough(tiles, false);  // tiles with a texel that is not fully opaque
    for (int y = 0; y < b.height; ++y) {
        const uint8_t* row = b.at(0, y);
        const size_t tileRow = static_cast<size_t>(y / kTile) * columns_;
        for (int x = 0; x < b.width; ++x) {
            const uint8_t a = row[x * 4 + 3];
            if (a) used[tileRow + x / kTile] = true;
            if (a != 255) seeThrough[tileRow + x / kTile] = true;
        }
    }
    // Opaque: the tile and the tiles around it (which hold the ring) have no see-through texel.
    allOpaque_ = true;
    for (int r = 0; r < rows_; ++r)
        for (int c = 0; c < columns_; ++c) {
            bool solid = true;
            // Neighbours are clamped to the grid, so the picture's border does not spoil a tile.
            // One see-through texel can unset up to nine tiles.
            for (int nr = std::max(0, r - 1); nr <= std::min(rows_ - 1, r + 1); ++nr)
                for (int nc = std::max(0, c - 1); nc <= std::min(columns_ - 1, c + 1); ++nc)
                    solid = solid && !seeThrough[static_cast<size_t>(nr) * columns_ + nc];
            opaque_[static_cast<size_t>(r) * columns_ + c] = solid;
            allOpaque_ = allOpaque_ && solid;
        }
    usedRuns_ = FindRuns(used, columns_, rows_);
    opaqueRuns_ = FindRuns(opaque_, columns_, rows_);
}

AlphaCoverage::Runs AlphaCoverage::FindRuns(const std::vector<bool>& tiles, int columns, int rows) {
    Runs found;
    found.rowEnds.reserve(static_cast<size_t>(rows));
    for (int r = 0; r < rows; ++r) {
        const size_t row = static_cast<size_t>(r) * columns;
        for (int c = 0; c < columns;) {
            if (!tiles[row + c]) {
                ++c;
                continue;
            }
            const int start = c;
            while (c < columns && tiles[row + c]) ++c;
            found.runs.push_back({start, c});
        }
        // Pushed even for a row without runs, since Join looks rows up by index.
        found.rowEnds.push_back(found.runs.size());
    }
    return found;
}

long long AlphaCoverage::Cover(const Area& within, std::vector<Area>& out) const {
    return Join(usedRuns_, within, out);
}

long long AlphaCoverage::CoverOpaque(const Area& within, std::vector<Area>& out) const {
    return Join(opaqueRuns_, within, out);
}

bool AlphaCoverage::Opaque(const Area& within) const {
    const int x0 = std::max(0, within.x0), x1 = std::min(width_, within.x1);
    const int y0 = std::max(0, within.y0), y1 = std::min(height_, within.y1);
    if (x0 >= x1 || y0 >= y1) return false;
    if (allOpaque_) return true;
    for (int r = y0 / kTile; r * kTile < y1; ++r)
        for (int c = x0 / kTile; c * kTile < x1; ++c)
            if (!opaque_[static_cast<size_t>(r) * columns_ + c]) return false;
    // One unset tile is enough for false, even if its see-through texel lies beside `within`; true
    // holds for the whole area.
    return true;
}

long long AlphaCoverage::Join(const Runs& found, const Area& within, std::vector<Area>& out) const {
    out.clear();
    const int x0 = std::max(0, within.x0), x1 = std::min(width_, within.x1);
    const int y0 = std::max(0, within.y0), y1 = std::min(height_, within.y1);
    if (x0 >= x1 || y0 >= y1) return 0;
    // Holds indices into `out`, not pointers, because `out` may reallocate as it grows.
    thread_local std::vector<size_t> above, here;  // areas ending on the row above, left to right
    above.clear();
    long long texels = 0;
    const int firstColumn = x0 / kTile, endColumn = (x1 + kTile - 1) / kTile;
    for (int r = y0 / kTile; r * kTile < y1; ++r) {
        const int top = std::max(y0, r * kTile), bottom = std::min(y1, (r + 1) * kTile);
        here.clear();
        size_t next = 0;  // in `above`
        const size_t first = r == 0 ? 0 : found.rowEnds[static_cast<size_t>(r) - 1];
        for (size_t k = first; k < found.rowEnds[static_cast<size_t>(r)]; ++k) {
            const int c0 = std::max(found.runs[k].c0, firstColumn), c1 = std::min(found.runs[k].c1, endColumn);
            if (c0 >= c1) continue;
            const Area a{std::max(x0, c0 * kTile), top, std::min(x1, c1 * kTile), bottom};
            // A run right under one of the same columns grows that one instead.
            while (next < above.size() && out[above[next]].x0 < a.x0) ++next;
            // Both sides must match: a run over columns 0-3 under one over 0-2 starts a new area.
            // As both rows go left to right, `next` never has to step back.
            if (next < above.size() && out[above[next]].x0 == a.x0 && out[above[next]].x1 == a.x1) {
                out[above[next]].y1 = a.y1;
                here.push_back(above[next]);
            } else {
                here.push_back(out.size());
                out.push_back(a);
            }
            // Counts this row's piece only, so an area that grew is not counted twice.
            texels += static_cast<long long>(a.width()) * a.height();
        }
        // A row without runs leaves `above` empty, so no area grows across the gap.
        above.swap(here);
    }
    return texels;
}

}  // namespace Engine
