/*
 * Works out how large a sprite appears in canvas units and which part of the rectangle it covers.
 * Native size, preferred size and sliced borders all go through PixelsPerUnitScale, while DrawRect
 * needs only the sprite's proportions.
 */
#include "engine/ui/Image.h"

#include "engine/scene/RectTransform.h"
#include "engine/ui/Canvas.h"

namespace Engine {

void Image::SetFillAmount(float amount) { fillAmount_ = Mathf::Clamp01(amount); }

// Canvas units per sprite pixel: a canvas counts `referencePixelsPerUnit` per world unit.
float Image::PixelsPerUnitScale() const {
    Canvas* c = canvas();
    const float ref = c ? c->referencePixelsPerUnit : 100.f;
    const float ppu = sprite && sprite->pixelsPerUnit() > 0 ? sprite->pixelsPerUnit() : 100.f;
    // A reference of 100 and a sprite at 50 pixels per unit give 2 canvas units per pixel.
    return ref / ppu;
}

void Image::SetNativeSize() {
    if (!sprite) return;
    RectTransform* t = transform();
    // With both anchors at one point, sizeDelta is the size itself.
    t->anchorMax = t->anchorMin;
    t->sizeDelta = sprite->rect().size() * PixelsPerUnitScale();
}

SpriteBorder Image::SlicedBorder(const Rect& local) const {
    if (type != Type::Sliced || !sprite || sprite->border().empty()) return {};
    const float scale = PixelsPerUnitScale();
    const SpriteBorder& px = sprite->border();
    SpriteBorder b{px.left * scale, px.bottom * scale, px.right * scale, px.top * scale};
    const float across = b.left + b.right, up = b.bottom + b.top;
    // Borders of 30 and 10 in a width of 20 are both halved, to 15 and 5, so they meet without
    // overlapping.
    if (across > local.width && across > 0) b.left *= local.width / across, b.right *= local.width / across;
    if (up > local.height && up > 0) b.bottom *= local.height / up, b.top *= local.height / up;
    return b;
}

Rect Image::DrawRect() const {
    Rect r = transform()->rect();
    if (!preserveAspect || !sprite || sprite->rect().height <= 0 || r.height <= 0) return r;
    const float spriteRatio = sprite->rect().width / sprite->rect().height;
    const float rectRatio = r.width / r.height;
    const Vector2 pivot = transform()->pivot;
    if (spriteRatio > rectRatio) {
        const float h = r.width / spriteRatio;
        r.y += (r.height - h) * pivot.y;
        r.height = h;
    } else {
        // A square sprite in a 200 by 100 rectangle gets width 100, and a pivot of 0.5 moves it in
        // by 50.
        const float w = r.height * spriteRatio;
        r.x += (r.width - w) * pivot.x;
        r.width = w;
    }
    return r;
}

float Image::preferredWidth() const { return sprite ? sprite->rect().width * PixelsPerUnitScale() : 0.f; }
float Image::preferredHeight() const { return sprite ? sprite->rect().height * PixelsPerUnitScale() : 0.f; }

}  // namespace Engine
