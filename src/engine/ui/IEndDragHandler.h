#pragma once

namespace Engine {

struct PointerEventData;

// Told when a drag of this object ends: the pointer was released, or the object left the scene mid-gesture.
class IEndDragHandler {
public:
    virtual ~IEndDragHandler() = default;
    virtual void OnEndDrag(PointerEventData& eventData) = 0;
};

}  // namespace Engine
