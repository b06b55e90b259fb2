#include "engine/ui/Input.h"

#include <SDL.h>

#include <algorithm>
#include <map>
#include <vector>

#include "engine/base/Screen.h"
#include "engine/base/StateSlot.h"
#include "engine/core/Application.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/InputField.h"
#include "engine/ui/UiStates.h"
#include "engine/ui/UiSystems.h"

namespace Engine {
namespace {
enum class Kind { Down, Move, Up, Back, Text, Backspace, Submit, CancelAll };

struct Queued {
    Kind kind = Kind::Move;
    int id = 0;
    Vector2 position;
    std::string text;
};

struct Held {
    int id = 0;
    Vector2 position;
    Vector2 framePosition;  // where the pointer was when the frame began
    TouchPhase phase = TouchPhase::Began;
};

struct InputData {
    std::vector<Queued> queue;
    std::vector<Held> held;  // in press order
    std::vector<Touch> endedThisFrame;
    std::vector<int> dropped;  // pointers refused by the multi-touch switch
    std::map<SDL_FingerID, int> fingers;
    bool primaryDown = false, primaryUp = false, back = false;
    Vector2 lastPosition;
};

StateSlot<InputData> slot{"Input"};

InputData& D() { return slot.Get(); }

void Push(Queued q) {
    UiSystems::EnsureInstalled();
    D().queue.push_back(std::move(q));
}

int FingerSlot(SDL_FingerID finger, bool create) {
    auto& map = D().fingers;
    auto it = map.find(finger);
    if (it != map.end()) return it->second;
    if (!create) return -2;
    int slot = 0;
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
    if (SDL_WasInit(SDL_INIT_VIDEO)) {
        if (SDL_Window* w = SDL_GetWindowFromID(windowId)) {
            int ww = 0, wh = 0;
            SDL_GetWindowSize(w, &ww, &wh);
            if (ww > 0 && wh > 0) {
                sx = static_cast<float>(Screen::width()) / ww;
                sy = static_cast<float>(Screen::height()) / wh;
            }
        }
    }
    return {x * sx, Screen::height() - y * sy};
}

Vector2 FromTouch(float x, float y) { return {x * Screen::width(), (1.f - y) * Screen::height()}; }

Held* FindHeld(int id) {
    for (auto& h : D().held)
        if (h.id == id) return &h;
    return nullptr;
}

bool IsDropped(int id) { return std::find(D().dropped.begin(), D().dropped.end(), id) != D().dropped.end(); }

void HandleDown(const Queued& q) {
    auto& d = D();
    if (FindHeld(q.id)) return;
    if (!Application::multiTouchEnabled() && !d.held.empty()) {
        d.dropped.push_back(q.id);
        return;
    }
    d.held.push_back({q.id, q.position, q.position, TouchPhase::Began});
    d.primaryDown = true;
    d.lastPosition = q.position;
    EventSystem::PointerDown(q.id, q.position);
}

void HandleMove(const Queued& q) {
    if (IsDropped(q.id)) return;
    if (Held* h = FindHeld(q.id)) {
        h->position = q.position;
        if (h->phase != TouchPhase::Began) h->phase = TouchPhase::Moved;
    } else if (q.id != Input::kMouseId) {
        return;
    }
    D().lastPosition = q.position;
    EventSystem::PointerMove(q.id, q.position);
}

void HandleUp(const Queued& q) {
    auto& d = D();
    auto dropped = std::find(d.dropped.begin(), d.dropped.end(), q.id);
    if (dropped != d.dropped.end()) {
        d.dropped.erase(dropped);
        return;
    }
    Held* h = FindHeld(q.id);
    if (!h) return;
    d.endedThisFrame.push_back({q.id, q.position, q.position - h->framePosition, TouchPhase::Ended});
    d.held.erase(d.held.begin() + (h - d.held.data()));
    if (d.held.empty()) d.primaryUp = true;
    d.lastPosition = q.position;
    EventSystem::PointerUp(q.id, q.position);
}

void HandleCancelAll() {
    auto& d = D();
    for (const Held& h : d.held) d.endedThisFrame.push_back({h.id, h.position, {0, 0}, TouchPhase::Canceled});
    if (!d.held.empty()) d.primaryUp = true;
    d.held.clear();
    d.dropped.clear();
    EventSystem::CancelAll();
}

void Handle(const Queued& q) {
    switch (q.kind) {
        case Kind::Down: HandleDown(q); break;
        case Kind::Move: HandleMove(q); break;
        case Kind::Up: HandleUp(q); break;
        case Kind::Back: D().back = true; break;
        case Kind::Text: InputField::DeliverText(q.text); break;
        case Kind::Backspace: InputField::DeliverKey(InputField::Key::Backspace); break;
        case Kind::Submit: InputField::DeliverKey(InputField::Key::Submit); break;
        case Kind::CancelAll: HandleCancelAll(); break;
    }
}

void FeedKey(const SDL_KeyboardEvent& k) {
    if (k.repeat && k.keysym.sym != SDLK_BACKSPACE) return;
    if (k.keysym.scancode == SDL_SCANCODE_ESCAPE || k.keysym.scancode == SDL_SCANCODE_AC_BACK)
        Input::InjectBackKey();
    else if (k.keysym.sym == SDLK_BACKSPACE)
        Input::InjectBackspace();
    else if (k.keysym.sym == SDLK_RETURN || k.keysym.sym == SDLK_KP_ENTER)
        Input::InjectSubmit();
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
            D().fingers.erase(e.tfinger.fingerId);
            Push({Kind::Up, slot, FromTouch(e.tfinger.x, e.tfinger.y), {}});
            return;
        }
        case SDL_KEYDOWN: FeedKey(e.key); return;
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

void Input::ProcessFrame() {
    auto& d = D();
    d.primaryDown = d.primaryUp = d.back = false;
    d.endedThisFrame.clear();
    for (auto& h : d.held) {
        h.framePosition = h.position;
        h.phase = TouchPhase::Stationary;
    }
    // Handlers may queue more input (a scripted press); that waits for the next frame.
    std::vector<Queued> queue = std::move(d.queue);
    d.queue.clear();
    for (size_t i = 0; i < queue.size(); ++i) {
        const Queued& q = queue[i];
        const bool mergedIntoNext =
            q.kind == Kind::Move && i + 1 < queue.size() && queue[i + 1].kind == Kind::Move && queue[i + 1].id == q.id;
        if (!mergedIntoNext) Handle(q);
    }
    EventSystem::CheckGestures();
}

bool Input::GetMouseButton(int button) { return button == 0 && !D().held.empty(); }
bool Input::GetMouseButtonDown(int button) { return button == 0 && D().primaryDown; }
bool Input::GetMouseButtonUp(int button) { return button == 0 && D().primaryUp; }
Vector2 Input::mousePosition() { return D().held.empty() ? D().lastPosition : D().held.front().position; }
bool Input::BackKeyDown() { return D().back; }

int Input::touchCount() {
    int n = 0;
    for (const Held& h : D().held) n += h.id != kMouseId;
    for (const Touch& t : D().endedThisFrame) n += t.fingerId != kMouseId;
    return n;
}

Touch Input::GetTouch(int index) {
    for (const Held& h : D().held) {
        if (h.id == kMouseId) continue;
        if (index-- == 0) return {h.id, h.position, h.position - h.framePosition, h.phase};
    }
    for (const Touch& t : D().endedThisFrame) {
        if (t.fingerId == kMouseId) continue;
        if (index-- == 0) return t;
    }
    return {};
}

}  // namespace Engine
