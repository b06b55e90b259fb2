#include "engine/ui/Collider2D.h"

#include <algorithm>

#include "engine/scene/RectTransform.h"
#include "engine/ui/TriggerSystem.h"
#include "engine/ui/UiSystems.h"

namespace Engine {

Collider2D::Collider2D() {
    wantsUpdate = false;
    UiSystems::MarkUsed();
}

Collider2D::~Collider2D() { TriggerSystem::Forget(this); }

Rect Collider2D::LocalRect() const {
    if (useRectTransformRect) {
        Rect r = transform()->rect();
        return {r.x + offset.x, r.y + offset.y, r.width, r.height};
    }
    return {offset.x - size.x / 2, offset.y - size.y / 2, size.x, size.y};
}

Rect Collider2D::WorldBounds() const {
    const Rect r = LocalRect();
    const Affine2 m = transform()->LocalToWorld();
    const Vector2 c[4] = {m.Apply(r.min()), m.Apply({r.x, r.y + r.height}), m.Apply(r.max()),
                          m.Apply({r.x + r.width, r.y})};
    float x0 = c[0].x, x1 = c[0].x, y0 = c[0].y, y1 = c[0].y;
    for (const Vector2& p : c) {
        x0 = std::min(x0, p.x);
        x1 = std::max(x1, p.x);
        y0 = std::min(y0, p.y);
        y1 = std::max(y1, p.y);
    }
    return {x0, y0, x1 - x0, y1 - y0};
}

void Collider2D::OnEnable() { TriggerSystem::Register(this); }

// Deactivation and destruction both come through here while the object still exists, so
// partners hear about the ended contact with a live collider in hand.
void Collider2D::OnDisable() { TriggerSystem::Unregister(this); }

}  // namespace Engine
