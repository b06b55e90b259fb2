#pragma once
#include "engine/base/Math.h"
#include "engine/scene/Component.h"
#include "engine/ui/ICanvasRaycastFilter.h"

namespace Engine {

// Clips the drawing of everything below it to its rectangle; touches outside it miss.
class RectMask2D : public Component, public ICanvasRaycastFilter {
public:
    RectMask2D();

    // The clipping rectangle in screen space (the bounds of the world corners).
    Rect ClipRect() const;
    bool IsRaycastLocationValid(Vector2 screenPoint) const override;

    // The intersection of the clip rectangles of the enabled masks above and on `g`; false when
    // nothing clips it.
    static bool ClipFor(const GameObject* g, Rect& clip);
    static Rect Intersect(const Rect& a, const Rect& b);
};

}  // namespace Engine
