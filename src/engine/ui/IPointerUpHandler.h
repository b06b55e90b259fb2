#pragma once

namespace Engine {

struct PointerEventData;

// Told when the pointer that went down on this object is released.
class IPointerUpHandler {
public:
    virtual ~IPointerUpHandler() = default;
    virtual void OnPointerUp(PointerEventData& eventData) = 0;
};

}  // namespace Engine
