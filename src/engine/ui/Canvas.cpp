/*
 * Sizes screen canvases to the screen and settles which canvas governs a nested one. Both rest on
 * one upward search for an enabled canvas: finding none makes a canvas a root, and only roots
 * outside world space are fitted. Enabled canvases register themselves, and RefreshAll goes
 * through them.
 */
#include "engine/ui/Canvas.h"

#include "engine/base/Screen.h"
#include "engine/base/StateSlot.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/RectTransform.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/UiStates.h"
#include "engine/ui/UiSystems.h"

namespace Engine {
namespace {
StateSlot<ComponentRegistry<Canvas>> slot{"Canvas"};

ComponentRegistry<Canvas>& Live() { return slot.Get(); }

// Starts at the parent, so a canvas does not find itself. Disabled canvases are passed over, and
// the search goes on above them.
Canvas* EnabledCanvasAbove(const GameObject* g) {
    for (GameObject* p = g->parent(); p; p = p->parent())
        if (auto* c = p->GetComponent<Canvas>(); c && c->enabled()) return c;
    return nullptr;
}
}  // namespace

std::unique_ptr<OwnedState> UiStates::NewCanvases() { return slot.Fill(); }

Canvas::Canvas() {
    wantsUpdate = false;
    UiSystems::MarkUsed();
}

Canvas::~Canvas() { Live().Remove(this); }

bool Canvas::isRootCanvas() const { return EnabledCanvasAbove(gameObject()) == nullptr; }

Canvas* Canvas::rootCanvas() const {
    const Canvas* c = this;
    while (Canvas* up = EnabledCanvasAbove(c->gameObject())) c = up;
    return const_cast<Canvas*>(c);
}

int Canvas::renderOrder() const {
    if (overrideSorting) return sortingOrder;
    Canvas* up = EnabledCanvasAbove(gameObject());
    // Climbs until a canvas overrides sorting or has none above it: a plain canvas with order 5
    // under a root with order 2 draws with 2.
    return up ? up->renderOrder() : sortingOrder;
}

bool Canvas::Drives() const { return renderMode != RenderMode::WorldSpace && isRootCanvas(); }

void Canvas::FitToScreen() {
    if (!Drives()) return;
    RectTransform* t = transform();
    const float s = scaleFactor > 0 ? scaleFactor : 1.f;
    const float w = static_cast<float>(Screen::width());
    const float h = static_cast<float>(Screen::height());
    t->anchorMin = t->anchorMax = {0, 0};
    // On a 1920 by 1080 screen with factor 2 the size is 960 by 540 units, and the scale of 2
    // below brings it back to full pixels.
    t->sizeDelta = {w / s, h / s};
    t->localScale = {s, s, 1};
    t->localEulerAngles = {0, 0, 0};
    // With the rectangle's pivot placed at pivot * screen size, the rectangle spans the screen.
    if (t->parentRect()) {
        t->SetPosition({t->pivot.x * w, t->pivot.y * h, 0});
    } else {
        t->anchoredPosition = {t->pivot.x * w, t->pivot.y * h};
    }
}

void Canvas::RefreshAll() {
    for (Canvas* c : Live().Snapshot()) {
        if (!c->isActiveAndEnabled()) continue;
        // The scaler must go first, as FitToScreen divides by the factor it sets.
        if (auto* scaler = c->GetComponent<CanvasScaler>(); scaler && scaler->isActiveAndEnabled()) scaler->Apply();
        c->FitToScreen();
    }
}

void Canvas::Awake() {
    // The rectangle is right from the creation step on, so code that reads positions at its
    // first frame sees the screen it will be drawn on.
    if (auto* scaler = GetComponent<CanvasScaler>(); scaler && scaler->enabled()) scaler->Apply();
    FitToScreen();
}

void Canvas::OnEnable() { Live().Add(this); }
void Canvas::OnDisable() { Live().Remove(this); }

}  // namespace Engine
