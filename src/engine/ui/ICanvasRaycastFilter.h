#pragma once
#include "engine/base/Math.h"

namespace Engine {

// A component on a graphic's object (or above it) that can veto UI raycast hits: a filter
// that rejects every location makes the graphic transparent to touches.
class ICanvasRaycastFilter {
public:
    virtual ~ICanvasRaycastFilter() = default;
    virtual bool IsRaycastLocationValid(Vector2 screenPoint) const = 0;
};

}  // namespace Engine
