#pragma once

namespace Engine {

struct PointerEventData;

// Told when a press on this object ends over it without having become a drag.
class IPointerClickHandler {
public:
    virtual ~IPointerClickHandler() = default;
    virtual void OnPointerClick(PointerEventData& eventData) = 0;
};

}  // namespace Engine
