#include "engine/raster/OcclusionGrid.h"

#include <algorithm>
#include <cmath>

namespace Engine {

void OcclusionGrid::Reset(int width, int height) {
    width_ = std::max(0, width);
    height_ = std::max(0, height);
    columns_ = (width_ + kCell - 1) / kCell;
    rows_ = (height_ + kCell - 1) / kCell;
    const size_t cells = static_cast<size_t>(columns_) * rows_;
    if (!empty_ || front_.size() != cells) front_.assign(cells, -1);
    if (adding_ || covered_.size() != cells) covered_.assign(cells, 0.f);
    empty_ = true;
    adding_ = false;
}

void OcclusionGrid::AddOpaque(const SDL_FRect& part) {
    const float left = std::max(0.f, part.x), top = std::max(0.f, part.y);
    const float right = std::min(static_cast<float>(width_), part.x + part.w);
    const float bottom = std::min(static_cast<float>(height_), part.y + part.h);
    if (left >= right || top >= bottom) return;
    const int c0 = static_cast<int>(left) / kCell, c1 = std::min(columns_ - 1, static_cast<int>(right) / kCell);
    const int r0 = static_cast<int>(top) / kCell, r1 = std::min(rows_ - 1, static_cast<int>(bottom) / kCell);
    if (!adding_) columns0_ = c0, columns1_ = c1, rows0_ = r0, rows1_ = r1;
    columns0_ = std::min(columns0_, c0), columns1_ = std::max(columns1_, c1);
    rows0_ = std::min(rows0_, r0), rows1_ = std::max(rows1_, r1);
    adding_ = true;
    // How much of each column of cells the part covers, worked out once for all its rows.
    widths_.resize(static_cast<size_t>(c1 - c0) + 1);
    for (int c = c0; c <= c1; ++c)
        widths_[static_cast<size_t>(c - c0)] = std::max(
            0.f, std::min(right, static_cast<float>((c + 1) * kCell)) - std::max(left, static_cast<float>(c * kCell)));
    for (int r = r0; r <= r1; ++r) {
        const float h =
            std::min(bottom, static_cast<float>((r + 1) * kCell)) - std::max(top, static_cast<float>(r * kCell));
        if (h <= 0) continue;
        float* covered = covered_.data() + static_cast<size_t>(r) * columns_ + c0;
        for (size_t k = 0; k < widths_.size(); ++k) covered[k] += widths_[k] * h;
    }
}

// Whether the item being added covers each of `count` cells of `row` from `column` wholly (a
// cell cut by the screen's edge counts up to the edge; cells beyond the screen count as
// covered). Whole rows at a time, so that the compiler can take many cells a step.
void OcclusionGrid::WholeRow(int row, int column, int count, uint8_t* out) const {
    if (row < 0 || row >= rows_) {
        std::fill_n(out, count, uint8_t{1});
        return;
    }
    const int first = std::max(0, column), last = std::min(columns_, column + count);
    std::fill_n(out, first - column, uint8_t{1});
    std::fill(out + (last - column), out + count, uint8_t{1});
    const float h = static_cast<float>(std::min(kCell, height_ - row * kCell));
    const float* covered = covered_.data() + static_cast<size_t>(row) * columns_;
    const float full = kCell * h - 0.01f;
    // Only the last column can be narrower than a cell.
    const int wideEnd = std::min(last, width_ / kCell);
    for (int c = first; c < wideEnd; ++c) out[c - column] = covered[c] >= full;
    for (int c = std::max(first, wideEnd); c < last; ++c)
        out[c - column] = covered[c] >= static_cast<float>(width_ - c * kCell) * h - 0.01f;
}

void OcclusionGrid::EndItem(int item) {
    if (!adding_) return;
    // Which cells of the item's range, and of a ring of one round it, it covers wholly: each is
    // looked at by five cells below.
    const int w = columns1_ - columns0_ + 3, h = rows1_ - rows0_ + 3;
    whole_.resize(static_cast<size_t>(w) * h);
    for (int r = 0; r < h; ++r) WholeRow(rows0_ - 1 + r, columns0_ - 1, w, whole_.data() + static_cast<size_t>(r) * w);
    uint8_t any = 0;
    for (int r = rows0_; r <= rows1_; ++r) {
        const uint8_t* above = whole_.data() + static_cast<size_t>(r - rows0_) * w + 1;
        const uint8_t* here = above + w;
        const uint8_t* below = here + w;
        int* front = front_.data() + static_cast<size_t>(r) * columns_ + columns0_;
        for (int k = 0; k <= columns1_ - columns0_; ++k) {
            const uint8_t hidden = here[k] & here[k - 1] & here[k + 1] & above[k] & below[k];
            front[k] = hidden ? std::max(front[k], item) : front[k];
            any |= hidden;
        }
    }
    empty_ = empty_ && !any;
    for (int r = rows0_; r <= rows1_; ++r)
        std::fill_n(covered_.begin() + static_cast<ptrdiff_t>(r) * columns_ + columns0_, columns1_ - columns0_ + 1,
                    0.f);
    adding_ = false;
}

bool OcclusionGrid::Hides(const SDL_Rect& area, int item) const {
    if (empty_) return false;
    const int left = std::max(0, area.x), top = std::max(0, area.y);
    const int right = std::min(width_, area.x + area.w), bottom = std::min(height_, area.y + area.h);
    if (left >= right || top >= bottom) return false;
    for (int r = top / kCell; r * kCell < bottom; ++r)
        for (int c = left / kCell; c * kCell < right; ++c)
            if (front_[static_cast<size_t>(r) * columns_ + c] <= item) return false;
    return true;
}

}  // namespace Engine
