#pragma once
#include <string>

#include "engine/base/Math.h"
#include "engine/ui/FocusNavigator.h"

union SDL_Event;

namespace Engine {

enum class TouchPhase { Began, Moved, Stationary, Ended, Canceled };

struct Touch {
    int fingerId = 0;
    Vector2 position;
    Vector2 deltaPosition;
    TouchPhase phase = TouchPhase::Began;
};

// Mouse, touch, keys, game controllers and typed text. The runner feeds every SDL event; tests and scripted
// runs inject pointers and keys directly. Everything that arrives is queued and becomes
// pointer events at the start of the next frame, in arrival order (moves of one pointer
// between other events merge, so a drag's delta is the movement of the frame). Positions are
// screen pixels, origin bottom left, y up. Pointer id -1 is the mouse, fingers count from 0.
class Input {
public:
    static constexpr int kMouseId = -1;

    static void FeedEvent(const SDL_Event& event);
    static void InjectPointerDown(int id, Vector2 screenPosition);
    static void InjectPointerMove(int id, Vector2 screenPosition);
    static void InjectPointerUp(int id, Vector2 screenPosition);
    static void InjectBackKey();
    static void InjectText(const std::string& utf8);
    static void InjectBackspace();
    static void InjectSubmit();
    // The window lost the pointer: every gesture ends as cancelled.
    static void InjectCancelAll();
    // An arrow key (d-pad, stick) and Enter (Space, A) going down or up, for the focus ring.
    static void InjectFocusMove(FocusDirection direction);
    static void InjectFocusPress(bool down);

    // Button 0 is the primary pointer: the left mouse button or any finger.
    static bool GetMouseButton(int button);
    static bool GetMouseButtonDown(int button);
    static bool GetMouseButtonUp(int button);
    static Vector2 mousePosition();
    // The back key (Escape, or the Android back key) went down in this frame.
    static bool BackKeyDown();
    // Typed in this frame while no input field had the focus: the text (SDL text input, so the
    // keyboard's layout decides the characters), and whether backspace or return went down.
    static const std::string& TypedText();
    static bool BackspaceDown();
    static bool SubmitDown();
    static int touchCount();
    static Touch GetTouch(int index);

    // The frame's input processing (a begin-frame hook).
    static void ProcessFrame();
};

}  // namespace Engine
