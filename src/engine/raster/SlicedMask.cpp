#include "engine/raster/SlicedMask.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace Engine {
namespace {

// Where a point `at` along a sliced length `size` falls in the mask's pixels along the same
// axis: the two ends keep their frame, the middle stretches.
float ToMaskPixels(float at, float size, float nearUnits, float farUnits, float nearPixels, float farPixels,
                   float maskSize) {
    if (at < nearUnits) return at / nearUnits * nearPixels;
    if (at > size - farUnits) return maskSize - (size - at) / farUnits * farPixels;
    const float middle = size - nearUnits - farUnits;
    const float t = middle > 0 ? (at - nearUnits) / middle : 0.5f;
    return nearPixels + t * (maskSize - nearPixels - farPixels);
}

// The mask's alpha at a point of its rectangle (pixels, rows top down), filtered between the
// four nearest pixels as the renderer would draw them.
float AlphaAt(const Bitmap& bitmap, const Rect& rect, float x, float y) {
    const float fx = std::clamp(x - 0.5f, 0.f, rect.width - 1), fy = std::clamp(y - 0.5f, 0.f, rect.height - 1);
    const int x0 = static_cast<int>(fx), y0 = static_cast<int>(fy);
    const int x1 = std::min(x0 + 1, static_cast<int>(rect.width) - 1),
              y1 = std::min(y0 + 1, static_cast<int>(rect.height) - 1);
    const float tx = fx - x0, ty = fy - y0;
    const int ox = static_cast<int>(rect.x), oy = static_cast<int>(rect.y);
    auto a = [&](int px, int py) { return bitmap.at(ox + px, oy + py)[3] / 255.f; };
    const float top = a(x0, y0) * (1 - tx) + a(x1, y0) * tx;
    const float bottom = a(x0, y1) * (1 - tx) + a(x1, y1) * tx;
    return top * (1 - ty) + bottom * ty;
}

bool Readable(const Sprite& sprite) {
    if (!sprite.texture()) return false;
    const Bitmap& b = sprite.texture()->bitmap();
    const Rect& r = sprite.rect();
    return !b.empty() && b.channels == 4 && r.width >= 1 && r.height >= 1 && r.x >= 0 && r.y >= 0 &&
           r.x + r.width <= b.width && r.y + r.height <= b.height;
}

}  // namespace

SpritePtr SlicedMask::Apply(const SpritePtr& picture, const Sprite& mask, Vector2 drawSize,
                            const SpriteBorder& border) {
    if (!picture || !Readable(*picture) || !Readable(mask) || drawSize.x <= 0 || drawSize.y <= 0) return picture;
    const Rect from = picture->rect();
    const Bitmap& source = picture->texture()->bitmap();
    Bitmap out;
    out.width = static_cast<int>(from.width);
    out.height = static_cast<int>(from.height);
    out.channels = 4;
    out.pixels.resize(out.stride() * out.height);
    const Bitmap& maskPixels = mask.texture()->bitmap();
    const Rect& maskRect = mask.rect();
    const SpriteBorder& px = mask.border();
    // The mask's columns and rows once; the picture's rows run top down like the mask's.
    std::vector<float> columns(out.width), rows(out.height);
    for (int x = 0; x < out.width; ++x)
        columns[x] = ToMaskPixels((x + 0.5f) / out.width * drawSize.x, drawSize.x, border.left, border.right, px.left,
                                  px.right, maskRect.width);
    for (int y = 0; y < out.height; ++y)
        rows[y] = ToMaskPixels((y + 0.5f) / out.height * drawSize.y, drawSize.y, border.top, border.bottom, px.top,
                               px.bottom, maskRect.height);
    for (int y = 0; y < out.height; ++y)
        for (int x = 0; x < out.width; ++x) {
            const uint8_t* s = source.at(static_cast<int>(from.x) + x, static_cast<int>(from.y) + y);
            uint8_t* d = out.at(x, y);
            std::copy(s, s + 3, d);
            d[3] = static_cast<uint8_t>(std::lround(s[3] * AlphaAt(maskPixels, maskRect, columns[x], rows[y])));
        }
    return Sprite::Create(Texture::FromBitmap(std::move(out)), {0, 0, from.width, from.height}, picture->pivot(),
                          picture->pixelsPerUnit(), picture->name());
}

}  // namespace Engine
