/*
 * Forwards scripted presses, moves and keys to Input's inject calls, flipping pointer positions on
 * the way.
 */
#include "engine/app/InputFeed.h"

#include "engine/base/Math.h"
#include "engine/base/Screen.h"

namespace Engine {
namespace {
// The height is read at each call, so on a screen 1280 high a y of 100 becomes 1180.
Vector2 ToWorld(float x, float y) { return {x, static_cast<float>(Screen::height()) - y}; }
}  // namespace

void InputFeed::Press(float x, float y, int id) { Input::InjectPointerDown(id, ToWorld(x, y)); }
void InputFeed::Move(float x, float y, int id) { Input::InjectPointerMove(id, ToWorld(x, y)); }
void InputFeed::Release(float x, float y, int id) { Input::InjectPointerUp(id, ToWorld(x, y)); }
void InputFeed::Back() { Input::InjectBackKey(); }
void InputFeed::Arrow(FocusDirection direction) { Input::InjectFocusMove(direction); }
void InputFeed::Enter() {
    Input::InjectFocusPress(true);
    Input::InjectFocusPress(false);
}

}  // namespace Engine
