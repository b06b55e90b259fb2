#pragma once
#include <SDL.h>

#include <cstdint>
#include <vector>

namespace Engine {

// Which parts of the screen the opaque pixels of a frame's items hide, in cells of a few
// pixels: at the face close-up the body and hair cover much of the background, and on a
// renderer that pays for every pixel of every layer (llvmpipe) what is hidden need not be drawn.
// Each cell remembers the frontmost item that covers it wholly, so one grid answers for every
// item of the frame whether those in front of it hide a rectangle.
class OcclusionGrid {
public:
    static constexpr int kCell = 8;  // pixels a side

    // Forgets every cover; the screen is `width` x `height` pixels.
    void Reset(int width, int height);
    // Part of the opaque pixels of the item being added (parts of one item never overlap).
    void AddOpaque(const SDL_FRect& part);
    // The parts added since the last call are those of item `item` (its index in drawing
    // order): the cells they cover wholly, less a ring of one cell along their edges (how a
    // renderer rounds the edges of a picture is its own affair), are hidden behind it.
    void EndItem(int item);
    // Whether items after `item` hide every pixel of `area` (cut to the screen; false when
    // nothing of it is on the screen, or nothing was added).
    bool Hides(const SDL_Rect& area, int item) const;
    bool empty() const { return empty_; }

private:
    void WholeRow(int row, int column, int count, uint8_t* out) const;

    int width_ = 0, height_ = 0, columns_ = 0, rows_ = 0;
    bool empty_ = true, adding_ = false;
    int columns0_ = 0, columns1_ = 0, rows0_ = 0, rows1_ = 0;  // cells the item being added touches
    std::vector<int> front_;      // per cell, row by row: the frontmost item covering it, or -1
    std::vector<float> covered_;  // per cell: how much of it the item being added covers
    std::vector<uint8_t> whole_;  // scratch of EndItem
    std::vector<float> widths_;   // scratch of AddOpaque
};

}  // namespace Engine
