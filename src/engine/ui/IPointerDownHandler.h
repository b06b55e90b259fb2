#pragma once

namespace Engine {

struct PointerEventData;

// Told when a pointer goes down on this object (the nearest handler up from the hit).
class IPointerDownHandler {
public:
    virtual ~IPointerDownHandler() = default;
    virtual void OnPointerDown(PointerEventData& eventData) = 0;
};

}  // namespace Engine
