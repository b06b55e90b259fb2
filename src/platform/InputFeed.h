#pragma once

namespace Engine {

// Pointer and key input given by a script or a test instead of a person. Coordinates are
// screen pixels with the origin at the top left (as in a screenshot); they are turned into
// world space (origin bottom left) before they reach the input system. Pointer 0 is the
// primary pointer.
class InputFeed {
public:
    static void Press(float x, float y, int pointerId = 0);
    static void Move(float x, float y, int pointerId = 0);
    static void Release(float x, float y, int pointerId = 0);
    static void Back();
};

}  // namespace Engine
