#pragma once

namespace Engine {

struct PointerEventData;

// Told when a drag ends over this object.
class IDropHandler {
public:
    virtual ~IDropHandler() = default;
    virtual void OnDrop(PointerEventData& eventData) = 0;
};

}  // namespace Engine
