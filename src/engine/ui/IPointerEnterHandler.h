#pragma once

namespace Engine {

struct PointerEventData;

// Told when a pointer comes over this object.
class IPointerEnterHandler {
public:
    virtual ~IPointerEnterHandler() = default;
    virtual void OnPointerEnter(PointerEventData& eventData) = 0;
};

}  // namespace Engine
