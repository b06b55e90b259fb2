/*
 * Records, cell by cell, the frontmost item known to cover that part of the screen, so that what
 * lies behind can be skipped. After Reset(), an item's opaque parts go through AddOpaque(), which
 * sums the covered area per cell; EndItem() turns the sums into entries of front_ and zeroes them
 * for the next item. Hides() reads front_, so parts count once their item has ended.
 */
#include "engine/render/OcclusionGrid.h"

#include <algorithm>
#include <cmath>

namespace Engine {

void OcclusionGrid::Reset(int width, int height) {
    width_ = std::max(0, width);
    height_ = std::max(0, height);
    columns_ = (width_ + kCell - 1) / kCell;
    rows_ = (height_ + kCell - 1) / kCell;
    const size_t cells = static_cast<size_t>(columns_) * rows_;
    // While empty_ is set, front_ holds nothing but -1 and needs no refill at the same size;
    // covered_ needs zeroing when an item was begun but not ended.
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
    // The first part of an item seeds the range, which may still be the last item's.
    if (!adding_) columns0_ = c0, columns1_ = c1, rows0_ = r0, rows1_ = r1;
    columns0_ = std::min(columns0_, c0), columns1_ = std::max(columns1_, c1);
    rows0_ = std::min(rows0_, r0), rows1_ = std::max(rows1_, r1);
    adding_ = true;
    for (int r = r0; r <= r1; ++r) {
        const float h =
            std::min(bottom, static_cast<float>((r + 1) * kCell)) - std::max(top, static_cast<float>(r * kCell));
        if (h <= 0) continue;
        for (int c = c0; c <= c1; ++c) {
            const float w =
                std::min(right, static_cast<float>((c + 1) * kCell)) - std::max(left, static_cast<float>(c * kCell));
            // Areas are summed, so an item's parts must not overlap: the same half of a cell added
            // twice would pass for a whole one.
            if (w > 0) covered_[static_cast<size_t>(r) * columns_ + c] += w * h;
        }
    }
}

// Whether the item being added covers the cell wholly (a cell cut by the screen's edge counts up
// to the edge; cells beyond the screen count as covered).
bool OcclusionGrid::Whole(int column, int row) const {
    if (column < 0 || row < 0 || column >= columns_ || row >= rows_) return true;
    const float w = static_cast<float>(std::min(kCell, width_ - column * kCell));
    const float h = static_cast<float>(std::min(kCell, height_ - row * kCell));
    // The slack absorbs float rounding in the summed areas.
    return covered_[static_cast<size_t>(row) * columns_ + column] >= w * h - 0.01f;
}

void OcclusionGrid::EndItem(int item) {
    if (!adding_) return;
    // Which cells of the item's range, and of a ring of one round it, it covers wholly: each is
    // looked at by five cells below.
    const int w = columns1_ - columns0_ + 3, h = rows1_ - rows0_ + 3;
    whole_.resize(static_cast<size_t>(w) * h);
    for (int r = 0; r < h; ++r)
        for (int c = 0; c < w; ++c) whole_[static_cast<size_t>(r) * w + c] = Whole(columns0_ - 1 + c, rows0_ - 1 + r);
    for (int r = rows0_; r <= rows1_; ++r) {
        const uint8_t* above = whole_.data() + static_cast<size_t>(r - rows0_) * w + 1;
        const uint8_t* here = above + w;
        const uint8_t* below = here + w;
        for (int c = columns0_; c <= columns1_; ++c) {
            const int k = c - columns0_;
            // A cell counts when it and its four neighbours are whole, which keeps the noted area
            // a cell inside the item's edge, except along the screen's edge, where Whole() is true
            // beyond it. At k = 0, here[k - 1] is a cell of the ring.
            if (!here[k] || !here[k - 1] || !here[k + 1] || !above[k] || !below[k]) continue;
            int& front = front_[static_cast<size_t>(r) * columns_ + c];
            front = std::max(front, item);
            empty_ = false;
        }
    }
    for (int r = rows0_; r <= rows1_; ++r)
        std::fill_n(covered_.begin() + static_cast<ptrdiff_t>(r) * columns_ + columns0_, columns1_ - columns0_ + 1,
                    0.f);
    adding_ = false;
}

// Tests the cells that the area, cut to the screen, touches; one whose front item is not above
// `item` is enough for false. So an item does not hide itself, and -1 asks whether anything noted
// covers the area. An area off the screen gives false.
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
