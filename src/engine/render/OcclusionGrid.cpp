#include "engine/render/OcclusionGrid.h"

#include <algorithm>

namespace Engine {

void OcclusionGrid::Reset(int width, int height) {
    width_ = std::max(0, width);
    height_ = std::max(0, height);
    columns_ = (width_ + kCell - 1) / kCell;
    rows_ = (height_ + kCell - 1) / kCell;
    if (!empty_ || front_.size() != static_cast<size_t>(columns_) * rows_)
        front_.assign(static_cast<size_t>(columns_) * rows_, -1);
    empty_ = true;
}

void OcclusionGrid::Add(const SDL_Rect& opaque, int item) {
    // Only cells wholly inside are covered; a cell cut by the screen's edge counts up to the edge.
    const int x0 = (std::max(0, opaque.x) + kCell - 1) / kCell;
    const int y0 = (std::max(0, opaque.y) + kCell - 1) / kCell;
    const int right = std::min(width_, opaque.x + opaque.w), bottom = std::min(height_, opaque.y + opaque.h);
    const int x1 = right == width_ ? columns_ : right / kCell;
    const int y1 = bottom == height_ ? rows_ : bottom / kCell;
    for (int r = y0; r < y1; ++r)
        for (int c = x0; c < x1; ++c) {
            int& front = front_[static_cast<size_t>(r) * columns_ + c];
            front = std::max(front, item);
            empty_ = false;
        }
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
