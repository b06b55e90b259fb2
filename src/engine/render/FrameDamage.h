#pragma once
#include <SDL.h>

#include <vector>

namespace Engine {

class FrameFingerprint;

// Where a frame can differ from the last drawn one, for a target that keeps its pixels: the
// old and the new screen rectangles of every item that changed, came or went, as one bounding
// rectangle (one is what a window update sends).
class FrameDamage {
public:
    // The pixels one item of a frame may touch; `whole` when its pixels depend on where a clip
    // cuts it, so that it must be drawn whole or not at all.
    struct Bounds {
        SDL_Rect rect{0, 0, 0, 0};
        bool whole = false;
    };

    // The damage of the frame `next` (its items' bounds in `bounds`) over the last one, `shown`
    // (whose bounds it kept): the whole `screen` when `invalid` or when the screen or clear
    // colour differ; then keeps a copy of `bounds` as the shown ones.
    SDL_Rect Take(const FrameFingerprint& shown, const FrameFingerprint& next, const std::vector<Bounds>& bounds,
                  const SDL_Rect& screen, bool invalid);
    // Grows `into` to hold `r` too; empty rectangles add nothing (SDL's union would count them).
    static void Join(SDL_Rect& into, const SDL_Rect& r);

private:
    SDL_Rect Changes(const FrameFingerprint& shown, const FrameFingerprint& next,
                     const std::vector<Bounds>& bounds) const;
    static SDL_Rect Widened(SDL_Rect damage, const std::vector<Bounds>& bounds);

    std::vector<Bounds> shown_;
};

}  // namespace Engine
