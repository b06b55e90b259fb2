#pragma once
#include <functional>

#include "engine/base/Math.h"

namespace Engine {

class GameObject;

enum class FocusDirection { Left, Right, Up, Down };

// Play without a pointer: the arrow keys (or a controller's d-pad and stick) move a focus ring
// over what can be pressed, Enter (Space, a controller's A) presses it. The stops are found on
// the screen as it is: every active, interactable Selectable, submit handler or Focusable whose
// middle a tap would reach (so whatever a popup covers is left out), and the children of a scroll
// view that a scroll would bring into it. Each arrow goes to the nearest stop that way.
//
// A press on a stop without a submit handler is a tap at its middle by a pointer of its own
// (kPointerId) that stays down while the key is held, so a control behaves exactly as under a
// finger. A handler can instead hold that pointer down (Hold): the arrows then move it and the
// next press lets it go.
//
// The ring is drawn only after a key or button was used; a real pointer hides it again.
class FocusNavigator {
public:
    static constexpr int kPointerId = -2;

    // From the input system, in the order the input arrived.
    static void Navigate(FocusDirection direction);
    static void Submit(bool down);
    // A mouse or finger was used: the ring goes, a hold ends where it is.
    static void PointerUsed();
    // The back key: true when it put a held pointer's load back where the hold began (the key
    // then does nothing else).
    static bool Back();

    // The virtual pointer goes down at `from`, moves to `pulledTo` in the next frame and to
    // `target()` in the one after; then each arrow moves it a step. The next press asks
    // `release(moved)` (moved: an arrow was used) where to let go (return `at` to keep it).
    static void Hold(Vector2 from, Vector2 pulledTo, std::function<Vector2()> target,
                     std::function<Vector2(bool moved, Vector2 at)> release);
    static bool IsHolding();

    static bool ringShown();
    static GameObject* focused();
    // The ring's rectangle in world space (empty while it is hidden).
    static Rect ringRect();

    // Frame hooks: the hold's steps before input is handled; the ring follows its stop after
    // the layout pass.
    static void BeginFrame();
    static void AfterUpdate();
};

}  // namespace Engine
