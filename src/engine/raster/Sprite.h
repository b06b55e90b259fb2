#pragma once
#include <memory>
#include <string>

#include "engine/base/Math.h"
#include "engine/raster/Texture.h"

namespace Engine {

// The frame of a sliced picture, in pixels from each edge: corners keep their size, edges
// stretch one way, the centre both.
struct SpriteBorder {
    float left = 0, bottom = 0, right = 0, top = 0;
    bool empty() const { return left <= 0 && bottom <= 0 && right <= 0 && top <= 0; }
};

// A picture: a rectangle of a texture with a pivot and a density. A canvas counts 100 units
// per pixel-per-unit step, so the native UI size is the pixel size times 100 / pixelsPerUnit.
class Sprite {
public:
    static std::shared_ptr<Sprite> Create(TexturePtr texture, Rect pixelRect, Vector2 pivot = {0.5f, 0.5f},
                                          float pixelsPerUnit = 100.f, std::string name = "", SpriteBorder border = {});
    // A sprite covering the whole texture.
    static std::shared_ptr<Sprite> FromTexture(TexturePtr texture, std::string name = "", float pixelsPerUnit = 100.f,
                                               Vector2 pivot = {0.5f, 0.5f}, SpriteBorder border = {});

    const std::string& name() const { return name_; }
    const TexturePtr& texture() const { return texture_; }
    // Pixel rectangle in the texture, origin top left.
    const Rect& rect() const { return rect_; }
    Vector2 pivot() const { return pivot_; }
    float pixelsPerUnit() const { return pixelsPerUnit_; }
    Vector2 nativeSize() const { return rect_.size() * (100.f / pixelsPerUnit_); }
    const SpriteBorder& border() const { return border_; }

private:
    Sprite() = default;
    std::string name_;
    TexturePtr texture_;
    Rect rect_;
    Vector2 pivot_{0.5f, 0.5f};
    float pixelsPerUnit_ = 100.f;
    SpriteBorder border_;
};

using SpritePtr = std::shared_ptr<Sprite>;

}  // namespace Engine
