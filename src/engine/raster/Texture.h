#pragma once
#include <cstdint>
#include <memory>

#include "engine/data/AlphaCoverage.h"
#include "engine/data/Bitmap.h"
#include "engine/raster/PendingPixels.h"

struct SDL_Renderer;
struct SDL_Texture;

namespace Engine {

// Pixels that can be drawn: an RGBA bitmap, uploaded to a renderer the first time it is drawn
// there and kept until the texture or the renderer goes away.
class Texture {
public:
    static std::shared_ptr<Texture> FromBitmap(Bitmap bitmap);
    // A picture of a known size whose pixels are decoded when first needed (a draw, an upload,
    // a read of the bitmap), or before by a worker: loading a scene then costs only the sizes.
    // Pixels that fail to decode, or come out another size, log an error and draw nothing.
    static std::shared_ptr<Texture> Deferred(int width, int height, PendingPixels::Decode decode);
    ~Texture();
    Texture(const Texture&) = delete;
    Texture& operator=(const Texture&) = delete;

    // Unique for the life of the process: two textures never share one, even at one address.
    uint64_t id() const { return id_; }
    int width() const { return width_; }
    int height() const { return height_; }
    const Bitmap& bitmap() const {
        if (pending_) TakePixels();
        return bitmap_;
    }
    // The pixels still to decode, for a worker to decode ahead; none once they are here.
    std::weak_ptr<PendingPixels> pendingPixels() const { return pending_; }
    // Which tiles hold anything but clear pixels (worked out on first use; pixels never change).
    const AlphaCoverage& coverage() const;
    // The uploaded copy for `renderer` (made on first use); none if the upload failed.
    SDL_Texture* GetSdlTexture(SDL_Renderer* renderer);
    // Drops uploaded copies (the renderer is about to be destroyed).
    void ReleaseGpu();
    // For pictures that nothing reads back: once uploaded to an accelerated renderer, the pixels
    // here go and only the coverage map stays (the software renderer blends from them, so there
    // they stay). The texture then cannot be uploaded to another renderer.
    void DropPixelsOnceUploaded() { dropsPixels_ = true; }
    // For a picture shown for a moment (a frame of an animation): a deferred one gives back its
    // uploaded copy and its pixels, and decodes again if it is drawn again. False, keeping
    // everything, for a texture made from pixels in memory.
    bool Unload();

private:
    explicit Texture(Bitmap bitmap);
    void TakePixels() const;
    uint64_t id_;
    int width_ = 0, height_ = 0;
    mutable Bitmap bitmap_;
    mutable std::shared_ptr<PendingPixels> pending_;
    PendingPixels::Decode decode_;  // how a deferred picture is decoded again
    mutable std::unique_ptr<AlphaCoverage> coverage_;
    bool dropsPixels_ = false;
    SDL_Renderer* uploadedFor_ = nullptr;
    SDL_Texture* uploaded_ = nullptr;
};

using TexturePtr = std::shared_ptr<Texture>;

}  // namespace Engine
