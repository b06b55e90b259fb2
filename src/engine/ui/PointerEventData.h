#pragma once
#include "engine/base/Math.h"
#include "engine/base/Ref.h"
#include "engine/scene/GameObject.h"

namespace Engine {

enum class PointerButton { Left, Right, Middle };

// What one pointer (the mouse or a finger) is doing, handed to every pointer handler.
// Positions are screen pixels, origin bottom left, y up.
struct PointerEventData {
    int pointerId = 0;  // -1 = the mouse, 0.. = fingers
    PointerButton button = PointerButton::Left;
    Vector2 position;
    Vector2 delta;  // movement since the previous frame's position
    Vector2 pressPosition;
    bool dragging = false;  // the gesture crossed the drag threshold
    bool eligibleForClick = false;
    Ref<GameObject> pointerEnter;           // the handler that got the pointer's enter
    Ref<GameObject> pointerPress;           // the object that got the pointer down
    Ref<GameObject> rawPointerPress;        // what the press hit, handler or not
    Ref<GameObject> pointerDrag;            // the object that receives the drag
    Ref<GameObject> pointerClick;           // the click handler the press began on
    Ref<GameObject> pointerCurrentRaycast;  // front-most hit under the pointer now
    Ref<GameObject> pointerPressRaycast;    // front-most hit when the press began
    float clickTime = 0;
    int clickCount = 0;

    bool IsPointerMoving() const { return delta.x != 0 || delta.y != 0; }
};

}  // namespace Engine
