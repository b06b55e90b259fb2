/*
 * Builds sprites whose values are settled before the pointer is handed out. Create brings density
 * and borders into range, and FromTexture works out the full rectangle and goes through Create.
 */
#include "engine/raster/Sprite.h"

#include <algorithm>

namespace Engine {

std::shared_ptr<Sprite> Sprite::Create(TexturePtr texture, Rect pixelRect, Vector2 pivot, float pixelsPerUnit,
                                       std::string name, SpriteBorder border) {
    std::shared_ptr<Sprite> s(new Sprite());
    s->texture_ = std::move(texture);
    s->rect_ = pixelRect;
    s->pivot_ = pivot;
    s->pixelsPerUnit_ = pixelsPerUnit > 0 ? pixelsPerUnit : 100.f;
    s->name_ = std::move(name);
    // A frame wider than the picture has no centre; the borders share what there is.
    const auto fit = [](float& a, float& b, float size) {
        a = std::max(a, 0.f), b = std::max(b, 0.f);
        // With left 30, right 90 and width 60 the scale is 0.5, giving 15 and 45; a zero size
        // gives 0 and 0.
        if (a + b > size && a + b > 0) {
            const float scale = size / (a + b);
            a *= scale, b *= scale;
        }
    };
    fit(border.left, border.right, pixelRect.width);
    fit(border.bottom, border.top, pixelRect.height);
    s->border_ = border;
    return s;
}

std::shared_ptr<Sprite> Sprite::FromTexture(TexturePtr texture, std::string name, float pixelsPerUnit, Vector2 pivot,
                                            SpriteBorder border) {
    // Measured before the texture is moved away; no texture gives an empty rectangle.
    Rect r{0, 0, texture ? static_cast<float>(texture->width()) : 0.f,
           texture ? static_cast<float>(texture->height()) : 0.f};
    return Create(std::move(texture), r, pivot, pixelsPerUnit, std::move(name), border);
}

}  // namespace Engine
