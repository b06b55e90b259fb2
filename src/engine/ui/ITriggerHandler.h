#pragma once

namespace Engine {

class Collider2D;

// Told of the trigger contacts of its object's colliders (see TriggerSystem): each frame an
// overlap lasts, and once when it ends.
class ITriggerHandler {
public:
    virtual ~ITriggerHandler() = default;
    virtual void OnTriggerStay2D(Collider2D* other) = 0;
    virtual void OnTriggerExit2D(Collider2D* other) = 0;
};

}  // namespace Engine
