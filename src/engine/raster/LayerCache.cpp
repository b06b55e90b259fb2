/*
 * Prepare decides each frame how many back items the texture stands in for, refilling it through
 * Build when it holds none. The caller then uses CopyToScreen and draws the items from that count
 * on; 0 means it draws them all. A changed item only empties the count, while Drop also destroys
 * the texture.
 */
#include "engine/raster/LayerCache.h"

#include <SDL.h>

#include <algorithm>

#include "engine/raster/SoftwareStretch.h"

namespace Engine {
namespace {
// Fewer layers than this are cheaper to draw again than to keep.
constexpr size_t kMinItems = 3;
}  // namespace

void LayerCache::Drop() {
    if (texture_) SDL_DestroyTexture(texture_);  // renderers outlive this (see Display)
    texture_ = nullptr;
    renderer_ = nullptr;
    count_ = 0;
    lastStable_ = 0;
}

size_t LayerCache::Prepare(SDL_Renderer* renderer, int width, int height, size_t stable,
                           const std::function<void(size_t)>& draw) {
    if (!renderer || SoftwareStretch::IsSoftware(renderer) || !SDL_RenderTargetSupported(renderer)) return 0;
    if (renderer != renderer_ || width != width_ || height != height_) {
        Drop();
        renderer_ = renderer;
        width_ = width;
        height_ = height;
    }
    // With 5 held, 7 stable keeps the 5; 4 stable refills at once with 4, provided the last frame
    // had at least kMinItems stable too.
    if (count_ > stable) count_ = 0;  // one of the held items changed
    const bool stoodStill = stable >= kMinItems && lastStable_ >= kMinItems;
    lastStable_ = stable;
    if (count_ == 0 && stoodStill && !Build(stable, draw)) count_ = 0;
    return count_;
}

bool LayerCache::Build(size_t count, const std::function<void(size_t)>& draw) {
    if (!texture_) {
        texture_ = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET, width_, height_);
        if (!texture_) return false;
        SDL_SetTextureBlendMode(texture_, SDL_BLENDMODE_NONE);
    }
    if (SDL_SetRenderTarget(renderer_, texture_) != 0) return false;
    draw(count);
    // Without this, the rest of the frame would be drawn into the cache.
    SDL_SetRenderTarget(renderer_, nullptr);
    count_ = count;
    return true;
}

void LayerCache::CopyToScreen() {
    if (texture_ && count_ > 0) SDL_RenderCopy(renderer_, texture_, nullptr, nullptr);
}

}  // namespace Engine
