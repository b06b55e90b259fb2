/*
 * Keeps a picture's pixels as RGBA and hands out an SDL copy of them on demand. FromBitmap widens
 * RGB input to RGBA; GetSdlTexture then uploads once and returns the same copy until another
 * renderer asks or ReleaseGpu destroys it. A texture has one uploaded copy at a time, so drawing
 * it by turns on two renderers uploads it again at each switch.
 */
#include "engine/render/Texture.h"

#include <SDL.h>

#include <atomic>

#include "engine/base/Log.h"
#include "engine/render/SoftwareStretch.h"

namespace Engine {

std::shared_ptr<Texture> Texture::FromBitmap(Bitmap bitmap) {
    if (bitmap.channels == 3) {
        Bitmap rgba;
        rgba.width = bitmap.width;
        rgba.height = bitmap.height;
        rgba.channels = 4;
        rgba.pixels.resize(static_cast<size_t>(bitmap.width) * bitmap.height * 4);
        for (size_t i = 0, j = 0; i + 2 < bitmap.pixels.size(); i += 3, j += 4) {
            rgba.pixels[j] = bitmap.pixels[i];
            rgba.pixels[j + 1] = bitmap.pixels[i + 1];
            rgba.pixels[j + 2] = bitmap.pixels[i + 2];
            rgba.pixels[j + 3] = 255;
        }
        bitmap = std::move(rgba);
    }
    return std::shared_ptr<Texture>(new Texture(std::move(bitmap)));
}

Texture::Texture(Bitmap bitmap) : bitmap_(std::move(bitmap)) {
    static std::atomic<uint64_t> next{1};
    id_ = next++;
}

Texture::~Texture() { ReleaseGpu(); }

const AlphaCoverage& Texture::coverage() const {
    if (!coverage_) coverage_ = std::make_unique<AlphaCoverage>(bitmap_);
    return *coverage_;
}

void Texture::ReleaseGpu() {
    if (uploaded_) SDL_DestroyTexture(uploaded_);
    uploaded_ = nullptr;
    uploadedFor_ = nullptr;
}

SDL_Texture* Texture::GetSdlTexture(SDL_Renderer* renderer) {
    if (uploadedFor_ == renderer && uploaded_) return uploaded_;
    ReleaseGpu();
    if (!renderer) return nullptr;
    // Dropping the pixels leaves the bitmap's width in place, which tells a picture given up after
    // an upload from one that was empty from the start; only the former is logged.
    if (bitmap_.empty()) {
        if (dropsPixels_ && bitmap_.width > 0) Log::Error("Texture upload: its pixels went with an earlier upload");
        return nullptr;
    }
    SDL_Texture* t = SDL_CreateTexture(renderer, SDL_PIXELFORMAT_ABGR8888, SDL_TEXTUREACCESS_STATIC, bitmap_.width,
                                       bitmap_.height);
    if (!t) {
        Log::Error(std::string("Texture upload failed: ") + SDL_GetError());
        return nullptr;
    }
    SDL_UpdateTexture(t, nullptr, bitmap_.pixels.data(), static_cast<int>(bitmap_.stride()));
    SDL_SetTextureBlendMode(t, SDL_BLENDMODE_BLEND);
    uploaded_ = t;
    uploadedFor_ = renderer;
    if (dropsPixels_ && !SoftwareStretch::IsSoftware(renderer)) {
        // The coverage map is built from the pixels, so it has to exist before they go. Swapping
        // with an empty vector gives the memory back, which clear() need not do.
        coverage();
        std::vector<uint8_t>().swap(bitmap_.pixels);
    }
    return t;
}

}  // namespace Engine
