#pragma once
#include "engine/ui/Input.h"

namespace Engine {

// Pointer and key input given by a script or a test instead of a person. Coordinates are
// screen pixels with the origin at the top left (as in a screenshot); they are turned into
// world space (origin bottom left) before they reach the input system. The default pointer is
// the mouse, the primary pointer.
class InputFeed {
public:
    static void Press(float x, float y, int pointerId = Input::kMouseId);
    static void Move(float x, float y, int pointerId = Input::kMouseId);
    static void Release(float x, float y, int pointerId = Input::kMouseId);
    static void Back();
    // An arrow key, and Enter going down and up, for the focus ring.
    static void Arrow(FocusDirection direction);
    static void Enter();
};

}  // namespace Engine
