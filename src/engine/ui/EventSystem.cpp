/*
 * Turns raw pointer positions into handler calls, keeping one gesture record per pointer id in a
 * state slot. PointerDown raycasts and settles which objects take the press, click and drag;
 * PointerMove updates the hover and starts or feeds the drag; PointerUp sends up, click, drop and
 * end drag in that order. Moves and releases of a pressed pointer first run CheckGesture, so
 * hidden targets leave the gesture before further press or drag calls.
 */
#include "engine/ui/EventSystem.h"

#include <algorithm>
#include <cmath>
#include <map>

#include "engine/base/Screen.h"
#include "engine/base/StateSlot.h"
#include "engine/base/Time.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/IBeginDragHandler.h"
#include "engine/ui/IDragHandler.h"
#include "engine/ui/IDropHandler.h"
#include "engine/ui/IEndDragHandler.h"
#include "engine/ui/IInitializePotentialDragHandler.h"
#include "engine/ui/IPointerCancelHandler.h"
#include "engine/ui/IPointerClickHandler.h"
#include "engine/ui/IPointerDownHandler.h"
#include "engine/ui/IPointerEnterHandler.h"
#include "engine/ui/IPointerExitHandler.h"
#include "engine/ui/IPointerUpHandler.h"
#include "engine/ui/InputField.h"
#include "engine/ui/PointerEventData.h"
#include "engine/ui/UiStates.h"

namespace Engine {
namespace {
constexpr int kMousePointer = -1;

struct Gesture {
    PointerEventData data;
    bool pressed = false;
};

struct EventData {
    // The mouse entry outlives its presses because it goes on hovering; a finger's entry is erased
    // on release or cancel.
    std::map<int, Gesture> pointers;
    int threshold = -1;
    std::vector<RaycastResult> hits;
};

StateSlot<EventData> slot{"EventSystem"};

EventData& E() { return slot.Get(); }

template <typename I>
bool Handles(const GameObject* g) {
    for (const auto& c : g->components())
        if (c->isActiveAndEnabled() && dynamic_cast<I*>(c.get())) return true;
    return false;
}

// The nearest object from `g` up that has an active handler of that kind.
template <typename I>
GameObject* GetEventHandler(GameObject* g) {
    for (; g; g = g->parent())
        if (Handles<I>(g)) return g;
    return nullptr;
}

// Calls every handler of that kind on `target`. `force` also reaches handlers of an object
// that was hidden mid-gesture, so they can reset themselves.
template <typename I, typename F>
bool Execute(GameObject* target, F&& call, bool force = false) {
    if (!target) return false;
    // Handlers are collected as references before the first call, since a handler may add or
    // destroy components; one that is gone by its turn is skipped.
    std::vector<Ref<Component>> handlers;
    for (const auto& c : target->components())
        if (dynamic_cast<I*>(c.get()) && (force ? c->enabled() : c->isActiveAndEnabled()))
            handlers.emplace_back(c.get());
    for (auto& ref : handlers)
        if (Component* c = ref.get()) call(dynamic_cast<I*>(c));
    return !handlers.empty();
}

template <typename I, typename F>
GameObject* ExecuteHierarchy(GameObject* from, F&& call) {
    // The event stops at the nearest handler, and ancestors of the same kind do not see it.
    GameObject* target = GetEventHandler<I>(from);
    if (target) Execute<I>(target, call);
    return target;
}

GameObject* FrontHit(Vector2 position) {
    GraphicRaycaster::RaycastAll(position, E().hits);
    return E().hits.empty() ? nullptr : E().hits.front().gameObject;
}

void UpdateHover(PointerEventData& d, GameObject* hit) {
    GameObject* enter = GetEventHandler<IPointerEnterHandler>(hit);
    GameObject* old = d.pointerEnter.get();
    // Moving between two children of one enter handler resolves to that handler both times, so
    // neither exit nor enter is sent.
    if (enter == old) return;
    d.pointerEnter = enter;
    if (old) Execute<IPointerExitHandler>(old, [&](IPointerExitHandler* h) { h->OnPointerExit(d); });
    if (enter) Execute<IPointerEnterHandler>(enter, [&](IPointerEnterHandler* h) { h->OnPointerEnter(d); });
}

bool Gone(const Ref<GameObject>& g) { return g && (!g->activeInHierarchy() || g->destroyRequested()); }

void CancelPress(PointerEventData& d) {
    // The fields are cleared before the handler runs, so a nested cancel finds no press and the
    // handler is told once.
    GameObject* press = d.pointerPress.get();
    d.pointerPress.reset();
    d.pointerClick.reset();
    d.eligibleForClick = false;
    if (press)
        Execute<IPointerCancelHandler>(
            press, [&](IPointerCancelHandler* h) { h->OnPointerCancel(d); }, true);
}

void EndDrag(PointerEventData& d, bool force) {
    GameObject* drag = d.pointerDrag.get();
    // A target whose drag never passed the threshold got no begin, so it gets no end either.
    const bool wasDragging = d.dragging;
    d.pointerDrag.reset();
    d.dragging = false;
    if (drag && wasDragging)
        Execute<IEndDragHandler>(
            drag, [&](IEndDragHandler* h) { h->OnEndDrag(d); }, force);
}

// A handler hidden or on its way out ends its part of the gesture now, while it still exists.
void CheckGesture(PointerEventData& d) {
    if (Gone(d.pointerPress)) CancelPress(d);
    if (Gone(d.pointerDrag)) {
        d.eligibleForClick = false;
        EndDrag(d, true);
        d.dragging = true;  // the rest of the gesture stays a drag: no click, no new drag
    }
}

void BeginDragIfPastThreshold(PointerEventData& d) {
    if (!d.pointerDrag || d.dragging) return;
    const Vector2 moved = d.position - d.pressPosition;
    const float t = static_cast<float>(EventSystem::pixelDragThreshold());
    // Squared lengths avoid a root: with a threshold of 10, a move of (6, 8) gives 36 + 64 = 100,
    // which is not below 100 and starts the drag.
    if (moved.x * moved.x + moved.y * moved.y < t * t) return;
    d.dragging = true;
    d.eligibleForClick = false;
    // An object that takes both press and drag keeps its press and can still get the up call; a
    // different one is cancelled before the drag begins.
    if (d.pointerPress && d.pointerPress != d.pointerDrag) CancelPress(d);
    Execute<IBeginDragHandler>(d.pointerDrag.get(), [&](IBeginDragHandler* h) { h->OnBeginDrag(d); });
}

void UnfocusUnlessInside(GameObject* hit) {
    InputField* f = InputField::focused();
    if (!f) return;
    // A press on empty space has no hit, so it also takes the focus away.
    if (hit && hit->IsChildOf(f->gameObject())) return;
    f->DeactivateInputField();
}
}  // namespace

std::unique_ptr<OwnedState> UiStates::NewEventSystem() { return slot.Fill(); }

int EventSystem::pixelDragThreshold() {
    if (E().threshold >= 0) return E().threshold;
    // At 480 dpi this gives 30 pixels; at 96 dpi the quotient is 6 and the floor of 10 applies.
    return std::max(10, static_cast<int>(std::lround(Screen::dpi() / 16.f)));
}

void EventSystem::SetPixelDragThreshold(int pixels) { E().threshold = pixels; }

std::vector<RaycastResult> EventSystem::RaycastAll(Vector2 p) { return GraphicRaycaster::RaycastAll(p); }
void EventSystem::RaycastAll(Vector2 p, std::vector<RaycastResult>& out) { GraphicRaycaster::RaycastAll(p, out); }

void EventSystem::PointerDown(int id, Vector2 position) {
    Gesture& g = E().pointers[id];
    if (g.pressed) PointerUp(id, g.data.position);  // a lost release: finish the old gesture
    // PointerUp erases a finger's entry, which would leave `g` dangling, so the entry is looked up
    // again and created anew if needed.
    Gesture& fresh = E().pointers[id];
    PointerEventData& d = fresh.data;
    // The hover target survives the reset; otherwise the object already under the mouse would get
    // a second enter with no exit between.
    const Ref<GameObject> entered = d.pointerEnter;
    d = PointerEventData{};
    d.pointerEnter = entered;
    d.pointerId = id;
    d.position = d.pressPosition = position;
    d.eligibleForClick = true;
    fresh.pressed = true;
    GameObject* hit = FrontHit(position);
    d.pointerCurrentRaycast = d.pointerPressRaycast = hit;
    UpdateHover(d, hit);
    UnfocusUnlessInside(hit);
    GameObject* press =
        ExecuteHierarchy<IPointerDownHandler>(hit, [&](IPointerDownHandler* h) { h->OnPointerDown(d); });
    GameObject* click = GetEventHandler<IPointerClickHandler>(hit);
    // Without a down handler the click handler takes the press, so it can still be told of an up
    // or a cancel.
    d.pointerPress = press ? press : click;
    d.rawPointerPress = hit;
    d.pointerClick = click;
    d.clickTime = Time::unscaledTime();
    d.pointerDrag = GetEventHandler<IDragHandler>(hit);
    if (d.pointerDrag)
        Execute<IInitializePotentialDragHandler>(
            d.pointerDrag.get(), [&](IInitializePotentialDragHandler* h) { h->OnInitializePotentialDrag(d); });
}

void EventSystem::PointerMove(int id, Vector2 position) {
    // Only the mouse hovers without a press; a finger exists only while it touches.
    if (id != kMousePointer && !E().pointers.count(id)) return;
    Gesture& g = E().pointers[id];
    PointerEventData& d = g.data;
    d.pointerId = id;
    d.delta = position - d.position;
    d.position = position;
    GameObject* hit = FrontHit(position);
    d.pointerCurrentRaycast = hit;
    UpdateHover(d, hit);
    if (!g.pressed) return;
    CheckGesture(d);
    if (!d.IsPointerMoving()) return;
    BeginDragIfPastThreshold(d);
    if (d.dragging && d.pointerDrag) Execute<IDragHandler>(d.pointerDrag.get(), [&](IDragHandler* h) { h->OnDrag(d); });
}

void EventSystem::PointerUp(int id, Vector2 position) {
    auto it = E().pointers.find(id);
    if (it == E().pointers.end() || !it->second.pressed) return;
    PointerEventData& d = it->second.data;
    d.delta = position - d.position;
    d.position = position;
    GameObject* hit = FrontHit(position);
    d.pointerCurrentRaycast = hit;
    CheckGesture(d);
    if (GameObject* press = d.pointerPress.get())
        Execute<IPointerUpHandler>(press, [&](IPointerUpHandler* h) { h->OnPointerUp(d); });
    GameObject* click = GetEventHandler<IPointerClickHandler>(hit);
    // Both ends resolve through GetEventHandler, so pressing a button's label and releasing on its
    // background still clicks the button, while releasing over another click handler does not.
    if (d.eligibleForClick && d.pointerClick && d.pointerClick == click) {
        ++d.clickCount;
        Execute<IPointerClickHandler>(click, [&](IPointerClickHandler* h) { h->OnPointerClick(d); });
    }
    // Drop goes out before EndDrag clears `pointerDrag` and `dragging`, so the drop handler can
    // still read what was dragged.
    if (d.dragging && d.pointerDrag) ExecuteHierarchy<IDropHandler>(hit, [&](IDropHandler* h) { h->OnDrop(d); });
    EndDrag(d, false);
    d.pointerPress.reset();
    d.pointerClick.reset();
    d.eligibleForClick = false;
    it->second.pressed = false;
    if (id != kMousePointer) {
        // A lifted finger no longer hovers anything.
        UpdateHover(d, nullptr);
        E().pointers.erase(id);
    }
}

// Sends cancel and end drag but no up, click or drop, and forces both because the target may
// already be hidden. A mouse that hovers without a press is left alone.
void EventSystem::CancelPointer(int id) {
    auto it = E().pointers.find(id);
    if (it == E().pointers.end() || !it->second.pressed) return;
    PointerEventData& d = it->second.data;
    CancelPress(d);
    EndDrag(d, true);
    it->second.pressed = false;
    if (id != kMousePointer) {
        UpdateHover(d, nullptr);
        E().pointers.erase(id);
    }
}

void EventSystem::CancelAll() {
    // CancelPointer erases finger entries, which would invalidate an iterator standing on them, so
    // the ids are copied first.
    std::vector<int> ids;
    for (const auto& [id, g] : E().pointers) ids.push_back(id);
    for (int id : ids) CancelPointer(id);
}

void EventSystem::CheckGestures() {
    for (auto& [id, g] : E().pointers)
        if (g.pressed) CheckGesture(g.data);
}

// The result points into the stored entry, so for a finger it must not be kept past the release or
// cancel.
const PointerEventData* EventSystem::GetPointer(int id) {
    auto it = E().pointers.find(id);
    return it == E().pointers.end() ? nullptr : &it->second.data;
}

// Answers from the raycast of the pointer's last event instead of casting anew, so UI that appears
// under a still pointer counts from its next event.
bool EventSystem::IsPointerOverGameObject(int id) {
    const PointerEventData* d = GetPointer(id);
    return d && d->pointerCurrentRaycast;
}

}  // namespace Engine
