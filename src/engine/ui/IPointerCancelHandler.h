#pragma once

namespace Engine {

struct PointerEventData;

// Told when a gesture that began on this object is taken away from it: another object took over the drag, the object was hidden mid-gesture, or the window lost the pointer. No up or click follows.
class IPointerCancelHandler {
public:
    virtual ~IPointerCancelHandler() = default;
    virtual void OnPointerCancel(PointerEventData& eventData) = 0;
};

}  // namespace Engine
