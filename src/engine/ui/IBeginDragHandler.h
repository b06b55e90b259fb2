#pragma once

namespace Engine {

struct PointerEventData;

// Told once when a press that this object drags has moved past the drag threshold.
class IBeginDragHandler {
public:
    virtual ~IBeginDragHandler() = default;
    virtual void OnBeginDrag(PointerEventData& eventData) = 0;
};

}  // namespace Engine
