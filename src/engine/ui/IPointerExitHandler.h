#pragma once

namespace Engine {

struct PointerEventData;

// Told when a pointer leaves this object.
class IPointerExitHandler {
public:
    virtual ~IPointerExitHandler() = default;
    virtual void OnPointerExit(PointerEventData& eventData) = 0;
};

}  // namespace Engine
