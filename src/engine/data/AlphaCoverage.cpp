#include "engine/data/AlphaCoverage.h"

#include <algorithm>

namespace Engine {

AlphaCoverage::AlphaCoverage(const Bitmap& b) : width_(b.width), height_(b.height) {
    columns_ = (b.width + kTile - 1) / kTile;
    rows_ = (b.height + kTile - 1) / kTile;
    const size_t tiles = static_cast<size_t>(columns_) * rows_;
    used_.assign(tiles, b.channels != 4);
    opaque_.assign(tiles, b.channels != 4);
    allOpaque_ = b.channels != 4;
    if (b.channels != 4 || b.empty()) return;
    std::vector<bool> seeThrough(tiles, false);  // tiles with a texel that is not fully opaque
    for (int y = 0; y < b.height; ++y) {
        const uint8_t* row = b.at(0, y);
        const size_t tileRow = static_cast<size_t>(y / kTile) * columns_;
        for (int x = 0; x < b.width; ++x) {
            const uint8_t a = row[x * 4 + 3];
            if (a) used_[tileRow + x / kTile] = true;
            if (a != 255) seeThrough[tileRow + x / kTile] = true;
        }
    }
    // Opaque: the tile and the tiles around it (which hold the ring) have no see-through texel.
    allOpaque_ = true;
    for (int r = 0; r < rows_; ++r)
        for (int c = 0; c < columns_; ++c) {
            bool solid = true;
            for (int nr = std::max(0, r - 1); nr <= std::min(rows_ - 1, r + 1); ++nr)
                for (int nc = std::max(0, c - 1); nc <= std::min(columns_ - 1, c + 1); ++nc)
                    solid = solid && !seeThrough[static_cast<size_t>(nr) * columns_ + nc];
            opaque_[static_cast<size_t>(r) * columns_ + c] = solid;
            allOpaque_ = allOpaque_ && solid;
        }
}

long long AlphaCoverage::Cover(const Area& within, std::vector<Area>& out) const { return Runs(used_, within, out); }

long long AlphaCoverage::CoverOpaque(const Area& within, std::vector<Area>& out) const {
    return Runs(opaque_, within, out);
}

bool AlphaCoverage::Opaque(const Area& within) const {
    const int x0 = std::max(0, within.x0), x1 = std::min(width_, within.x1);
    const int y0 = std::max(0, within.y0), y1 = std::min(height_, within.y1);
    if (x0 >= x1 || y0 >= y1) return false;
    if (allOpaque_) return true;
    for (int r = y0 / kTile; r * kTile < y1; ++r)
        for (int c = x0 / kTile; c * kTile < x1; ++c)
            if (!opaque_[static_cast<size_t>(r) * columns_ + c]) return false;
    return true;
}

long long AlphaCoverage::Runs(const std::vector<bool>& tiles, const Area& within, std::vector<Area>& out) const {
    out.clear();
    const int x0 = std::max(0, within.x0), x1 = std::min(width_, within.x1);
    const int y0 = std::max(0, within.y0), y1 = std::min(height_, within.y1);
    if (x0 >= x1 || y0 >= y1) return 0;
    long long texels = 0;
    for (int r = y0 / kTile; r * kTile < y1; ++r) {
        const int top = std::max(y0, r * kTile), bottom = std::min(y1, (r + 1) * kTile);
        for (int c = x0 / kTile; c * kTile < x1;) {
            if (!tiles[static_cast<size_t>(r) * columns_ + c]) {
                ++c;
                continue;
            }
            const int start = c;
            while (c * kTile < x1 && tiles[static_cast<size_t>(r) * columns_ + c]) ++c;
            Area a{std::max(x0, start * kTile), top, std::min(x1, c * kTile), bottom};
            // A run right under one of the same columns grows that one instead.
            auto same = std::find_if(out.begin(), out.end(),
                                     [&](const Area& o) { return o.y1 == a.y0 && o.x0 == a.x0 && o.x1 == a.x1; });
            if (same != out.end())
                same->y1 = a.y1;
            else
                out.push_back(a);
            texels += static_cast<long long>(a.width()) * a.height();
        }
    }
    return texels;
}

}  // namespace Engine
