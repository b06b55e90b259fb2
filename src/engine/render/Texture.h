#pragma once
#include <cstdint>
#include <memory>

#include "engine/data/AlphaCoverage.h"
#include "engine/data/Bitmap.h"

struct SDL_Renderer;
struct SDL_Texture;

namespace Engine {

// Pixels that can be drawn: an RGBA bitmap, uploaded to a renderer the first time it is drawn
// there and kept until the texture or the renderer goes away.
class Texture {
public:
    static std::shared_ptr<Texture> FromBitmap(Bitmap bitmap);
    ~Texture();
    Texture(const Texture&) = delete;
    Texture& operator=(const Texture&) = delete;

    // Unique for the life of the process: two textures never share one, even at one address.
    uint64_t id() const { return id_; }
    int width() const { return bitmap_.width; }
    int height() const { return bitmap_.height; }
    const Bitmap& bitmap() const { return bitmap_; }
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

private:
    explicit Texture(Bitmap bitmap);
    uint64_t id_;
    Bitmap bitmap_;
    mutable std::unique_ptr<AlphaCoverage> coverage_;
    bool dropsPixels_ = false;
    SDL_Renderer* uploadedFor_ = nullptr;
    SDL_Texture* uploaded_ = nullptr;
};

using TexturePtr = std::shared_ptr<Texture>;

}  // namespace Engine
