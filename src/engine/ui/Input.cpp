/*
 * Turns SDL events and injected input into per-frame state and EventSystem calls. FeedEvent
 * translates an event and the Inject methods append it to one queue; nothing queued takes effect
 * until ProcessFrame drains it through Handle. Finger slots and stick state are the exception,
 * because they change as events are fed. ProcessFrame first clears the last frame's flags, text
 * and ended touches, so the getters describe one frame and should be read after it. Everything
 * lives in one InputData reached through D().
 */
#include "engine/ui/Input.h"

#include <SDL.h>

#include <algorithm>
#include <array>
#include <map>
#include <vector>

#include "engine/base/Screen.h"
#include "engine/base/StateSlot.h"
#include "engine/scene/Application.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/FocusNavigator.h"
#include "engine/ui/InputField.h"
#include "engine/ui/UiStates.h"
#include "engine/ui/UiSystems.h"

namespace Engine {
namespace {
// Press and Let are the two halves of a focus ring press, and CancelAll ends every held pointer at
// once.
enum class Kind { Down, Move, Up, Back, Text, Backspace, Submit, CancelAll, Navigate, Press, Let };

// One waiting input. Kinds that have no use for a field leave it at its default.
struct Queued {
    Kind kind = Kind::Move;
    // The pointer id for Down, Move and Up; for Navigate it carries the FocusDirection cast to
    // int.
    int id = 0;
    Vector2 position;
    std::string text;
};

// A pointer that is down now. It is in the held list from its accepted press until its release or
// a cancel.
struct Held {
    int id = 0;
    Vector2 position;
    Vector2 framePosition;  // where the pointer was when the frame began
    TouchPhase phase = TouchPhase::Began;
};

struct InputData {
    std::vector<Queued> queue;
    // The order matters: mousePosition() follows the front entry, the oldest press still down.
    std::vector<Held> held;  // in press order
    // Released pointers leave `held` at once, so their last Touch is kept here for the rest of the
    // frame.
    std::vector<Touch> endedThisFrame;
    // Remembered so that their later moves and release are swallowed too, instead of reaching the
    // EventSystem without a press.
    std::vector<int> dropped;  // pointers refused by the multi-touch switch
    // SDL's finger ids mapped to the small slot numbers used as pointer ids; an entry lasts from
    // finger down to finger up.
    std::map<SDL_FingerID, int> fingers;
    bool primaryDown = false, primaryUp = false, back = false;
    // Typing that no focused input field took, this frame.
    std::string typed;
    bool backspace = false, submit = false;
    // Where mousePosition() stays once no pointer is held; unpressed mouse moves update it too.
    Vector2 lastPosition;
    // The controller's left stick, per axis: -1 or 1 once pushed past the threshold, until it
    // comes back near the middle (one ring step per push).
    std::array<int, 2> stick{0, 0};
};

StateSlot<InputData> slot{"Input"};

InputData& D() { return slot.Get(); }

void Push(Queued q) {
    UiSystems::MarkUsed();
    D().queue.push_back(std::move(q));
}

// Returns the finger's slot, giving a new finger the lowest free one: with slots 0 and 2 taken it
// gets 1. Without `create`, an unknown finger yields -2, which is neither a finger slot nor the
// mouse's -1.
int FingerSlot(SDL_FingerID finger, bool create) {
    auto& map = D().fingers;
    auto it = map.find(finger);
    if (it != map.end()) return it->second;
    if (!create) return -2;
    int slot = 0;
    // The break skips the increment, so `slot` stops on the first number that no finger holds.
    for (bool taken = true; taken; ++slot) {
        taken = false;
        for (const auto& [f, s] : map) taken = taken || s == slot;
        if (!taken) break;
    }
    map[finger] = slot;
    return slot;
}

// Window coordinates to drawable pixels (they differ on high-density displays), y flipped.
Vector2 FromWindow(Uint32 windowId, int x, int y) {
    float sx = 1, sy = 1;
    // Without SDL video or a matching window the scale stays 1, so coordinates pass through with
    // only y flipped.
    if (SDL_WasInit(SDL_INIT_VIDEO)) {
        if (SDL_Window* w = SDL_GetWindowFromID(windowId)) {
            int ww = 0, wh = 0;
            SDL_GetWindowSize(w, &ww, &wh);
            if (ww > 0 && wh > 0) {
                // For example, a window 800 wide with a screen 1600 wide gives a scale of 2, so x
                // 100 becomes 200.
                sx = static_cast<float>(Screen::width()) / ww;
                sy = static_cast<float>(Screen::height()) / wh;
            }
        }
    }
    return {x * sx, Screen::height() - y * sy};
}

// SDL reports touches as fractions of the window from the top left, so 0.25 down a screen 1000
// high becomes y 750.
Vector2 FromTouch(float x, float y) { return {x * Screen::width(), (1.f - y) * Screen::height()}; }

// The pointer refers into the held vector, so it is only good until an entry is added or removed.
Held* FindHeld(int id) {
    for (auto& h : D().held)
        if (h.id == id) return &h;
    return nullptr;
}

// The mouse and the focus ring's pointer are no fingers.
bool IsFinger(int id) { return id >= 0; }

bool IsDropped(int id) { return std::find(D().dropped.begin(), D().dropped.end(), id) != D().dropped.end(); }

void HandleDown(const Queued& q) {
    auto& d = D();
    // A real pointer press is reported even if it is refused below; the ring's own synthetic
    // pointer must not count as one.
    if (q.id != FocusNavigator::kPointerId) FocusNavigator::PointerUsed();
    // A second press of an id already down is ignored, which keeps at most one held entry per id.
    if (FindHeld(q.id)) return;
    // With multi-touch off the first pointer wins until it is released; others are refused for
    // their whole press.
    if (!Application::multiTouchEnabled() && !d.held.empty()) {
        d.dropped.push_back(q.id);
        return;
    }
    // Both positions start at the press point, so the first frame's delta counts from there.
    d.held.push_back({q.id, q.position, q.position, TouchPhase::Began});
    // Set by every accepted press, so a second finger raises it again while the first is still
    // down.
    d.primaryDown = true;
    d.lastPosition = q.position;
    EventSystem::PointerDown(q.id, q.position);
}

void HandleMove(const Queued& q) {
    if (q.id != FocusNavigator::kPointerId) FocusNavigator::PointerUsed();
    if (IsDropped(q.id)) return;
    if (Held* h = FindHeld(q.id)) {
        h->position = q.position;
        // A pointer pressed in this frame keeps Began even if it also moved, so readers do not
        // miss the start of the touch.
        if (h->phase != TouchPhase::Began) h->phase = TouchPhase::Moved;
    } else if (q.id != Input::kMouseId) {
        // Only the mouse can hover; moves of other pointers that are not held are dropped.
        return;
    }
    D().lastPosition = q.position;
    EventSystem::PointerMove(q.id, q.position);
}

void HandleUp(const Queued& q) {
    auto& d = D();
    // The release of a refused pointer only ends the refusal, after which its id can be pressed
    // again.
    auto dropped = std::find(d.dropped.begin(), d.dropped.end(), q.id);
    if (dropped != d.dropped.end()) {
        d.dropped.erase(dropped);
        return;
    }
    Held* h = FindHeld(q.id);
    if (!h) return;
    // The delta covers the whole frame: a pointer at x 100 when the frame began, moved to 130 and
    // released at 140, reports 40. It must be read before the erase, which invalidates `h`.
    d.endedThisFrame.push_back({q.id, q.position, q.position - h->framePosition, TouchPhase::Ended});
    d.held.erase(d.held.begin() + (h - d.held.data()));
    // Signals the release of the last pointer, not of each one. A press and release within one
    // frame leaves both flags set and nothing held.
    if (d.held.empty()) d.primaryUp = true;
    d.lastPosition = q.position;
    EventSystem::PointerUp(q.id, q.position);
}

void HandleCancelAll() {
    auto& d = D();
    // Cancelled touches report no movement and keep their last known position.
    for (const Held& h : d.held) d.endedThisFrame.push_back({h.id, h.position, {0, 0}, TouchPhase::Canceled});
    if (!d.held.empty()) d.primaryUp = true;
    d.held.clear();
    // Releases that arrive after this match neither list, so HandleUp ignores them.
    d.dropped.clear();
    EventSystem::CancelAll();
}

void HandleText(const std::string& text) {
    if (InputField::focused())
        InputField::DeliverText(text);
    else
        D().typed += text;
}

// A focused field takes the key; otherwise `unclaimed`, one of the frame's flags, is raised for
// the getters to report.
void HandleKey(InputField::Key key, bool& unclaimed) {
    if (InputField::focused())
        InputField::DeliverKey(key);
    else
        unclaimed = true;
}

void Handle(const Queued& q) {
    switch (q.kind) {
        case Kind::Down: HandleDown(q); break;
        case Kind::Move: HandleMove(q); break;
        case Kind::Up: HandleUp(q); break;
        case Kind::Back:
            // The focus navigator gets the first claim; BackKeyDown() reports only what it turned
            // down.
            if (!FocusNavigator::Back()) D().back = true;
            break;
        case Kind::Text: HandleText(q.text); break;
        case Kind::Backspace: HandleKey(InputField::Key::Backspace, D().backspace); break;
        case Kind::Submit: HandleKey(InputField::Key::Submit, D().submit); break;
        case Kind::CancelAll: HandleCancelAll(); break;
        case Kind::Navigate: FocusNavigator::Navigate(static_cast<FocusDirection>(q.id)); break;
        case Kind::Press: FocusNavigator::Submit(true); break;
        case Kind::Let: FocusNavigator::Submit(false); break;
    }
}

bool IsSubmitKey(SDL_Keycode key) { return key == SDLK_RETURN || key == SDLK_KP_ENTER || key == SDLK_SPACE; }

// Arrows move the focus ring (held down, they repeat); Enter and Space press what it is on,
// or end a text field's entry while one has the focus.
void FeedKey(const SDL_KeyboardEvent& k) {
    // The focused field is looked up while events are fed, so a click still waiting in the queue
    // has not changed it yet.
    const SDL_Keycode key = k.keysym.sym;
    if (k.type == SDL_KEYUP) {
        if (IsSubmitKey(key) && !InputField::focused()) Input::InjectFocusPress(false);
        return;
    }
    // Arrows return before the repeat check below, which is what lets a held arrow keep stepping.
    switch (key) {
        case SDLK_LEFT: Input::InjectFocusMove(FocusDirection::Left); return;
        case SDLK_RIGHT: Input::InjectFocusMove(FocusDirection::Right); return;
        case SDLK_UP: Input::InjectFocusMove(FocusDirection::Up); return;
        case SDLK_DOWN: Input::InjectFocusMove(FocusDirection::Down); return;
        default: break;
    }
    // Backspace may repeat to erase a run of characters; the remaining keys act once per press.
    if (k.repeat && key != SDLK_BACKSPACE) return;
    if (k.keysym.scancode == SDL_SCANCODE_ESCAPE || k.keysym.scancode == SDL_SCANCODE_AC_BACK)
        Input::InjectBackKey();
    else if (key == SDLK_BACKSPACE)
        Input::InjectBackspace();
    else if ((key == SDLK_RETURN || key == SDLK_KP_ENTER) && InputField::focused())
        Input::InjectSubmit();
    else if (IsSubmitKey(key) && !InputField::focused()) {
        Input::InjectFocusPress(true);
        // With no ring to press, return is the frame's submit for whatever listens to keys (the
        // parental gate's answer, typed with the keyboard's digits).
        if (key != SDLK_SPACE && !FocusNavigator::ringShown()) Input::InjectSubmit();
    }
}

// A game controller as SDL's GameController maps it: the d-pad moves the ring, A presses, B is
// the back key.
void FeedControllerButton(const SDL_ControllerButtonEvent& b) {
    const bool down = b.type == SDL_CONTROLLERBUTTONDOWN;
    switch (b.button) {
        // A is passed on for both edges because a press needs its matching release; the other
        // buttons act only on the way down.
        case SDL_CONTROLLER_BUTTON_A: Input::InjectFocusPress(down); return;
        case SDL_CONTROLLER_BUTTON_B:
            if (down) Input::InjectBackKey();
            return;
        default: break;
    }
    if (!down) return;
    switch (b.button) {
        case SDL_CONTROLLER_BUTTON_DPAD_LEFT: Input::InjectFocusMove(FocusDirection::Left); return;
        case SDL_CONTROLLER_BUTTON_DPAD_RIGHT: Input::InjectFocusMove(FocusDirection::Right); return;
        case SDL_CONTROLLER_BUTTON_DPAD_UP: Input::InjectFocusMove(FocusDirection::Up); return;
        case SDL_CONTROLLER_BUTTON_DPAD_DOWN: Input::InjectFocusMove(FocusDirection::Down); return;
        default: return;
    }
}

// The left stick pushed past half way is one step; it must come back near the middle first.
void FeedControllerAxis(const SDL_ControllerAxisEvent& a) {
    // The gap between the two limits stops jitter from repeating steps: 17000 steps once, 12000
    // and then 20000 do nothing, 7000 re-arms the axis and the next 17000 steps again.
    constexpr int kPushed = 16000, kRest = 8000;
    const bool horizontal = a.axis == SDL_CONTROLLER_AXIS_LEFTX;
    if (!horizontal && a.axis != SDL_CONTROLLER_AXIS_LEFTY) return;
    // The axes are tracked apart, so a diagonal push can give one step on each.
    int& state = D().stick[horizontal ? 0 : 1];
    if (std::abs(a.value) < kRest) {
        state = 0;
        return;
    }
    const int pushed = a.value >= kPushed ? 1 : a.value <= -kPushed ? -1 : 0;
    // Equal to the stored direction means this push has already stepped; a swing straight to the
    // opposite side differs and steps at once.
    if (pushed == 0 || pushed == state) return;
    state = pushed;
    // SDL's y axis grows downwards.
    if (horizontal)
        Input::InjectFocusMove(pushed < 0 ? FocusDirection::Left : FocusDirection::Right);
    else
        Input::InjectFocusMove(pushed < 0 ? FocusDirection::Up : FocusDirection::Down);
}
}  // namespace

std::unique_ptr<OwnedState> UiStates::NewInput() { return slot.Fill(); }

void Input::FeedEvent(const SDL_Event& e) {
    switch (e.type) {
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP:
            // Touches arrive twice: as fingers and as synthetic mouse presses; keep the fingers.
            if (e.button.which == SDL_TOUCH_MOUSEID || e.button.button != SDL_BUTTON_LEFT) return;
            Push({e.type == SDL_MOUSEBUTTONDOWN ? Kind::Down : Kind::Up,
                  kMouseId,
                  FromWindow(e.button.windowID, e.button.x, e.button.y),
                  {}});
            return;
        case SDL_MOUSEMOTION:
            if (e.motion.which == SDL_TOUCH_MOUSEID) return;
            Push({Kind::Move, kMouseId, FromWindow(e.motion.windowID, e.motion.x, e.motion.y), {}});
            return;
        case SDL_FINGERDOWN:
            // Only a finger down creates a slot; motion and up for a finger without one are
            // ignored.
            Push({Kind::Down, FingerSlot(e.tfinger.fingerId, true), FromTouch(e.tfinger.x, e.tfinger.y), {}});
            return;
        case SDL_FINGERMOTION: {
            const int slot = FingerSlot(e.tfinger.fingerId, false);
            if (slot >= 0) Push({Kind::Move, slot, FromTouch(e.tfinger.x, e.tfinger.y), {}});
            return;
        }
        case SDL_FINGERUP: {
            const int slot = FingerSlot(e.tfinger.fingerId, false);
            if (slot < 0) return;
            // The slot is free as soon as the release is fed. A new finger may reuse it in the
            // same frame, since the queue still handles the old Up before the new Down.
            D().fingers.erase(e.tfinger.fingerId);
            Push({Kind::Up, slot, FromTouch(e.tfinger.x, e.tfinger.y), {}});
            return;
        }
        case SDL_KEYDOWN:
        case SDL_KEYUP: FeedKey(e.key); return;
        case SDL_CONTROLLERBUTTONDOWN:
        case SDL_CONTROLLERBUTTONUP: FeedControllerButton(e.cbutton); return;
        case SDL_CONTROLLERAXISMOTION: FeedControllerAxis(e.caxis); return;
        case SDL_TEXTINPUT: InjectText(e.text.text); return;
        case SDL_WINDOWEVENT:
            if (e.window.event == SDL_WINDOWEVENT_FOCUS_LOST) InjectCancelAll();
            return;
        default: return;
    }
}

void Input::InjectPointerDown(int id, Vector2 p) { Push({Kind::Down, id, p, {}}); }
void Input::InjectPointerMove(int id, Vector2 p) { Push({Kind::Move, id, p, {}}); }
void Input::InjectPointerUp(int id, Vector2 p) { Push({Kind::Up, id, p, {}}); }
void Input::InjectBackKey() { Push({Kind::Back, 0, {}, {}}); }
void Input::InjectText(const std::string& utf8) { Push({Kind::Text, 0, {}, utf8}); }
void Input::InjectBackspace() { Push({Kind::Backspace, 0, {}, {}}); }
void Input::InjectSubmit() { Push({Kind::Submit, 0, {}, {}}); }
void Input::InjectCancelAll() { Push({Kind::CancelAll, 0, {}, {}}); }
void Input::InjectFocusMove(FocusDirection direction) { Push({Kind::Navigate, static_cast<int>(direction), {}, {}}); }
void Input::InjectFocusPress(bool down) { Push({down ? Kind::Press : Kind::Let, 0, {}, {}}); }

void Input::ProcessFrame() {
    auto& d = D();
    d.primaryDown = d.primaryUp = d.back = false;
    d.typed.clear();
    d.backspace = d.submit = false;
    d.endedThisFrame.clear();
    for (auto& h : d.held) {
        // Taken before any queued move is handled, so position minus framePosition is exactly this
        // frame's movement.
        h.framePosition = h.position;
        h.phase = TouchPhase::Stationary;
    }
    // Handlers may queue more input (a scripted press); that waits for the next frame.
    std::vector<Queued> queue = std::move(d.queue);
    // A moved-from vector has no guaranteed contents, so it is emptied explicitly before handlers
    // add to it.
    d.queue.clear();
    for (size_t i = 0; i < queue.size(); ++i) {
        const Queued& q = queue[i];
        // Only the last of an unbroken run of moves by one pointer is handled: 10, 20, 30 becomes
        // a single move to 30. Any other input between them ends the run, so a press still comes
        // after the moves that preceded it.
        const bool mergedIntoNext =
            q.kind == Kind::Move && i + 1 < queue.size() && queue[i + 1].kind == Kind::Move && queue[i + 1].id == q.id;
        if (!mergedIntoNext) Handle(q);
    }
    // Runs after the whole queue, when the pointers have their final positions for the frame.
    EventSystem::CheckGestures();
}

bool Input::GetMouseButton(int button) { return button == 0 && !D().held.empty(); }
bool Input::GetMouseButtonDown(int button) { return button == 0 && D().primaryDown; }
bool Input::GetMouseButtonUp(int button) { return button == 0 && D().primaryUp; }
Vector2 Input::mousePosition() { return D().held.empty() ? D().lastPosition : D().held.front().position; }
bool Input::BackKeyDown() { return D().back; }
const std::string& Input::TypedText() { return D().typed; }
bool Input::BackspaceDown() { return D().backspace; }
bool Input::SubmitDown() { return D().submit; }

// Counts touches that ended in this frame as well, so that their last phase can be read. The mouse
// and the ring's pointer are left out.
int Input::touchCount() {
    int n = 0;
    for (const Held& h : D().held) n += IsFinger(h.id);
    for (const Touch& t : D().endedThisFrame) n += IsFinger(t.fingerId);
    return n;
}

// Indexes held fingers first, then ended ones, in the same way touchCount() counts them. An index
// outside that count gives a default Touch, so bound it by touchCount().
Touch Input::GetTouch(int index) {
    for (const Held& h : D().held) {
        if (!IsFinger(h.id)) continue;
        // The index falls only on fingers, so with the mouse and one finger held, index 0 is the
        // finger.
        if (index-- == 0) return {h.id, h.position, h.position - h.framePosition, h.phase};
    }
    for (const Touch& t : D().endedThisFrame) {
        if (!IsFinger(t.fingerId)) continue;
        if (index-- == 0) return t;
    }
    return {};
}

}  // namespace Engine
