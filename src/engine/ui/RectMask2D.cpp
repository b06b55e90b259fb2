/*
 * Clips by world rectangle: ClipFor walks from an object up through its parents and intersects the
 * rectangles of the enabled masks it meets.
 */
#include "engine/ui/RectMask2D.h"

#include <algorithm>

#include "engine/scene/GameObject.h"
#include "engine/scene/RectTransform.h"

namespace Engine {

RectMask2D::RectMask2D() { wantsUpdate = false; }

Rect RectMask2D::ClipRect() const { return transform()->WorldRect(); }

bool RectMask2D::IsRaycastLocationValid(Vector2 screenPoint) const { return ClipRect().Contains(screenPoint); }

Rect RectMask2D::Intersect(const Rect& a, const Rect& b) {
    const float x0 = std::max(a.x, b.x), y0 = std::max(a.y, b.y);
    const float x1 = std::min(a.x + a.width, b.x + b.width), y1 = std::min(a.y + a.height, b.y + b.height);
    // Disjoint spans 0..10 and 20..30 give -10, held at 0.
    return {x0, y0, std::max(0.f, x1 - x0), std::max(0.f, y1 - y0)};
}

bool RectMask2D::ClipFor(const GameObject* g, Rect& clip) {
    bool any = false;
    for (; g; g = g->parent()) {
        for (auto* m : g->GetComponents<RectMask2D>()) {
            if (!m->enabled()) continue;
            // The first mask overwrites `clip`, so its incoming value doesn't matter; with no mask
            // it stays untouched.
            clip = any ? Intersect(clip, m->ClipRect()) : m->ClipRect();
            any = true;
        }
    }
    return any;
}

}  // namespace Engine
