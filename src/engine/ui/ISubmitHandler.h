#pragma once

namespace Engine {

// Told when the focus ring is on this object and Enter, Space or a controller's A is pressed.
// Without one, the press is a tap at the middle of the object.
class ISubmitHandler {
public:
    virtual ~ISubmitHandler() = default;
    virtual void OnSubmit() = 0;
};

}  // namespace Engine
