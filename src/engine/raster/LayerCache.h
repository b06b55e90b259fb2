#pragma once
#include <cstddef>
#include <functional>

struct SDL_Renderer;
struct SDL_Texture;

namespace Engine {

// The back of the frame kept in a render-target texture while it stays the same: at the face
// close-up the background, the body and the hair each cover the screen, and an accelerated
// renderer on the CPU (llvmpipe) pays for every pixel of every layer. While those layers stand
// still and only what is above them changes (the held item, the rubbed layer, particles), a
// frame copies the cache once and draws the rest. Accelerated renderers only: the software
// renderer draws every layer, so its pictures stay exactly as they are.
class LayerCache {
public:
    // How many items at the back the cache holds for this frame, given how many were the same
    // as the last frame's (`stable`). It takes the back items once they stood still for two
    // frames running, drawing them with `draw(count)` (clear, then items [0, count)) into its
    // texture; it forgets them as soon as one of them changes.
    size_t Prepare(SDL_Renderer* renderer, int width, int height, size_t stable,
                   const std::function<void(size_t)>& draw);
    // Copies the held items onto the screen, replacing what is there.
    void CopyToScreen();
    // Forgets what it holds (another renderer, another size). Not done at exit: by then SDL may
    // be gone, and the texture goes with the process.
    void Drop();

private:
    bool Build(size_t count, const std::function<void(size_t)>& draw);

    SDL_Renderer* renderer_ = nullptr;
    SDL_Texture* texture_ = nullptr;
    int width_ = 0, height_ = 0;
    size_t count_ = 0;
    size_t lastStable_ = 0;
};

}  // namespace Engine
