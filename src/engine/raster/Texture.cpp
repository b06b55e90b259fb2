/*
 * Keeps a picture's pixels and one uploaded copy, for the renderer that asked last. A deferred
 * texture starts with a size and a pending decode; the first read or upload takes the pixels, and
 * Unload puts a pending decode back. The const readers fill in the bitmap and the coverage on
 * first use, so they count as writes when threads share a texture.
 */
#include "engine/raster/Texture.h"

#include <SDL.h>

#include <atomic>

#include "engine/base/Log.h"
#include "engine/raster/SoftwareStretch.h"

namespace Engine {

namespace {

Bitmap Rgba(Bitmap bitmap) {
    if (bitmap.channels != 3) return bitmap;
    Bitmap rgba;
    rgba.width = bitmap.width;
    rgba.height = bitmap.height;
    rgba.channels = 4;
    rgba.pixels.resize(static_cast<size_t>(bitmap.width) * bitmap.height * 4);
    // The counters step 3 bytes in and 4 bytes out: pixel 2 is read at 6 and written at 8.
    for (size_t i = 0, j = 0; i + 2 < bitmap.pixels.size(); i += 3, j += 4) {
        rgba.pixels[j] = bitmap.pixels[i];
        rgba.pixels[j + 1] = bitmap.pixels[i + 1];
        rgba.pixels[j + 2] = bitmap.pixels[i + 2];
        rgba.pixels[j + 3] = 255;
    }
    return rgba;
}

}  // namespace

std::shared_ptr<Texture> Texture::FromBitmap(Bitmap bitmap) {
    return std::shared_ptr<Texture>(new Texture(Rgba(std::move(bitmap))));
}

std::shared_ptr<Texture> Texture::Deferred(int width, int height, PendingPixels::Decode decode) {
    auto texture = std::shared_ptr<Texture>(new Texture(Bitmap{}));
    texture->width_ = width;
    texture->height_ = height;
    texture->decode_ = std::move(decode);
    texture->pending_ = std::make_shared<PendingPixels>(texture->decode_);
    return texture;
}

bool Texture::Unload() {
    if (!decode_) return false;
    ReleaseGpu();
    // A decode still waiting, which a worker may reach through pendingPixels, is kept; one already
    // taken is replaced by a fresh one.
    if (!pending_) pending_ = std::make_shared<PendingPixels>(decode_);
    bitmap_ = Bitmap{};
    coverage_.reset();
    return true;
}

// Both sizes are declared before bitmap_, so they are read before the pixels move.
Texture::Texture(Bitmap bitmap) : width_(bitmap.width), height_(bitmap.height), bitmap_(std::move(bitmap)) {
    static std::atomic<uint64_t> next{1};
    id_ = next++;
}

void Texture::TakePixels() const {
    std::string error;
    Bitmap decoded = Rgba(pending_->Take(error));
    // Reset before the checks, so a failed decode is not repeated at the next draw; bitmap_ then
    // stays empty.
    pending_.reset();
    if (!error.empty()) {
        Log::Error("Texture: " + error);
    } else if (decoded.width != width_ || decoded.height != height_ || decoded.empty()) {
        Log::Error("Texture: the decoded picture is " + std::to_string(decoded.width) + " x " +
                   std::to_string(decoded.height) + ", not the " + std::to_string(width_) + " x " +
                   std::to_string(height_) + " its file declared");
    } else {
        bitmap_ = std::move(decoded);
    }
}

Texture::~Texture() { ReleaseGpu(); }

const AlphaCoverage& Texture::coverage() const {
    if (!coverage_) coverage_ = std::make_unique<AlphaCoverage>(bitmap());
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
    if (pending_) TakePixels();
    if (bitmap_.empty()) {
        // The width outlives the dropped pixels, which tells this case from a failed decode,
        // already logged.
        if (dropsPixels_ && bitmap_.width > 0) Log::Error("Texture upload: its pixels went with an earlier upload");
        return nullptr;
    }
    SDL_Texture* t =
        SDL_CreateTexture(renderer, SDL_PIXELFORMAT_ABGR8888, SDL_TEXTUREACCESS_STATIC, bitmap_.width, bitmap_.height);
    if (!t) {
        Log::Error(std::string("Texture upload failed: ") + SDL_GetError());
        return nullptr;
    }
    SDL_UpdateTexture(t, nullptr, bitmap_.pixels.data(), static_cast<int>(bitmap_.stride()));
    SDL_SetTextureBlendMode(t, SDL_BLENDMODE_BLEND);
    uploaded_ = t;
    uploadedFor_ = renderer;
    if (dropsPixels_ && !SoftwareStretch::IsSoftware(renderer)) {
        // The coverage reads the pixels, so it is made before they go; the swap also frees the
        // memory that clear() would keep.
        coverage();
        std::vector<uint8_t>().swap(bitmap_.pixels);
    }
    return t;
}

}  // namespace Engine
