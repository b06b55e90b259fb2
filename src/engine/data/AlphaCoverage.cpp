#include "engine/data/AlphaCoverage.h"

#include <algorithm>

namespace Engine {

AlphaCoverage::AlphaCoverage(const Bitmap& b) : width_(b.width), height_(b.height) {
    columns_ = (b.width + kTile - 1) / kTile;
    rows_ = (b.height + kTile - 1) / kTile;
    used_.assign(static_cast<size_t>(columns_) * rows_, b.channels != 4);
    if (b.channels != 4 || b.empty()) return;
    for (int y = 0; y < b.height; ++y) {
        const uint8_t* row = b.at(0, y);
        const size_t tileRow = static_cast<size_t>(y / kTile) * columns_;
        for (int x = 0; x < b.width; ++x)
            if (row[x * 4 + 3]) used_[tileRow + x / kTile] = true;
    }
}

long long AlphaCoverage::Cover(const Area& within, std::vector<Area>& out) const {
    out.clear();
    const int x0 = std::max(0, within.x0), x1 = std::min(width_, within.x1);
    const int y0 = std::max(0, within.y0), y1 = std::min(height_, within.y1);
    if (x0 >= x1 || y0 >= y1) return 0;
    long long texels = 0;
    for (int r = y0 / kTile; r * kTile < y1; ++r) {
        const int top = std::max(y0, r * kTile), bottom = std::min(y1, (r + 1) * kTile);
        for (int c = x0 / kTile; c * kTile < x1;) {
            if (!used_[static_cast<size_t>(r) * columns_ + c]) { ++c; continue; }
            const int start = c;
            while (c * kTile < x1 && used_[static_cast<size_t>(r) * columns_ + c]) ++c;
            Area a{std::max(x0, start * kTile), top, std::min(x1, c * kTile), bottom};
            // A run right under one of the same columns grows that one instead.
            auto same = std::find_if(out.begin(), out.end(), [&](const Area& o) {
                return o.y1 == a.y0 && o.x0 == a.x0 && o.x1 == a.x1;
            });
            if (same != out.end()) same->y1 = a.y1; else out.push_back(a);
            texels += static_cast<long long>(a.width()) * a.height();
        }
    }
    return texels;
}

}  // namespace Engine
