#pragma once

namespace Engine {

struct PointerEventData;

// Told every frame the pointer moves during a drag of this object.
class IDragHandler {
public:
    virtual ~IDragHandler() = default;
    virtual void OnDrag(PointerEventData& eventData) = 0;
};

}  // namespace Engine
