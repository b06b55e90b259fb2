/*
 * Creates sprites from a texture and a pixel rectangle; FromTexture is the shortcut that covers
 * the whole texture.
 */
#include "platform/Sprite.h"

namespace Engine {

std::shared_ptr<Sprite> Sprite::Create(TexturePtr texture, Rect pixelRect, Vector2 pivot, float pixelsPerUnit,
                                       std::string name) {
    std::shared_ptr<Sprite> s(new Sprite());
    s->texture_ = std::move(texture);
    s->rect_ = pixelRect;
    s->pivot_ = pivot;
    // Zero or a negative scale falls back to 100, so the stored value can be divided by.
    s->pixelsPerUnit_ = pixelsPerUnit > 0 ? pixelsPerUnit : 100.f;
    s->name_ = std::move(name);
    return s;
}

std::shared_ptr<Sprite> Sprite::FromTexture(TexturePtr texture, std::string name, float pixelsPerUnit,
                                            Vector2 pivot) {
    // Measured before the texture is moved away below. A 256 by 128 texture gives {0, 0, 256,
    // 128}, no texture an empty rectangle.
    Rect r{0, 0, texture ? static_cast<float>(texture->width()) : 0.f,
           texture ? static_cast<float>(texture->height()) : 0.f};
    return Create(std::move(texture), r, pivot, pixelsPerUnit, std::move(name));
}

}  // namespace Engine
