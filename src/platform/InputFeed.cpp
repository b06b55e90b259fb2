/*
 * Takes scripted pointer and key events and answers them with a logged warning that no input
 * system receives them. The flag behind that warning is shared by every kind of event, so only the
 * first call logs.
 */
#include "platform/InputFeed.h"

#include "platform/Log.h"
#include "platform/Math.h"
#include "platform/Screen.h"

namespace Engine {
namespace {
// Flips y: on a screen 1080 pixels high, y = 100 from the top becomes 980 from the bottom.
Vector2 ToWorld(float x, float y) { return {x, static_cast<float>(Screen::height()) - y}; }

void Unavailable(const char* what) {
    static bool warned = false;
    if (!warned) Log::Warning(std::string("Scripted input: no input system to receive ") + what);
    warned = true;
}
}  // namespace

void InputFeed::Press(float x, float y, int) {
    (void)ToWorld(x, y);
    Unavailable("a press");
}
void InputFeed::Move(float x, float y, int) {
    (void)ToWorld(x, y);
    Unavailable("a move");
}
void InputFeed::Release(float x, float y, int) {
    (void)ToWorld(x, y);
    Unavailable("a release");
}
void InputFeed::Back() { Unavailable("the back key"); }

}  // namespace Engine
