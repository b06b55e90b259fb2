/*
 * Tracks whether a control is pressed or hovered and tints its target graphic to match. Pointer
 * handlers change the flags and then call ApplyState, which asks currentState for the state and
 * writes the colour. Code that changes a flag must do the same, or the old tint stays.
 */
#include "engine/ui/Selectable.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/PointerEventData.h"

namespace Engine {

Selectable::Selectable() { wantsUpdate = false; }

void Selectable::SetInteractable(bool value) {
    interactable_ = value;
    if (!value) pressed_ = false;
    ApplyState();
}

bool Selectable::IsInteractable() const { return interactable_ && CanvasGroup::InteractableAt(gameObject()); }

Selectable::State Selectable::currentState() const {
    // The order sets the priority: disabled hides a press, and a press hides hovering.
    if (!IsInteractable()) return State::Disabled;
    if (pressed_) return State::Pressed;
    if (hovered_) return State::Highlighted;
    return State::Normal;
}

void Selectable::ApplyState() {
    if (transition != Transition::ColorTint) return;
    Graphic* g = targetGraphic.get();
    if (!g) return;
    Color c = normalColor;
    switch (currentState()) {
        case State::Normal: c = normalColor; break;
        case State::Highlighted: c = highlightedColor; break;
        case State::Pressed: c = pressedColor; break;
        case State::Disabled: c = disabledColor; break;
    }
    // A multiplier of 2 turns 0.3 into 0.6 and 0.78 into 1; alpha is scaled too.
    auto mul = [&](float v) { return Mathf::Clamp01(v * colorMultiplier); };
    g->color = {mul(c.r), mul(c.g), mul(c.b), mul(c.a)};
}

void Selectable::OnPointerDown(PointerEventData& e) {
    if (e.button != PointerButton::Left || !IsInteractable()) return;
    pressed_ = true;
    ApplyState();
}

void Selectable::OnPointerUp(PointerEventData& e) {
    // Interactability isn't checked here, so a press still ends if a canvas group blocked the
    // control meanwhile.
    if (e.button != PointerButton::Left) return;
    pressed_ = false;
    ApplyState();
}

void Selectable::OnPointerEnter(PointerEventData&) {
    hovered_ = true;
    ApplyState();
}

void Selectable::OnPointerExit(PointerEventData&) {
    hovered_ = false;
    ApplyState();
}

void Selectable::OnPointerCancel(PointerEventData&) {
    pressed_ = false;
    ApplyState();
}

void Selectable::OnEnable() { ApplyState(); }

void Selectable::OnDisable() {
    pressed_ = false;
    hovered_ = false;
}

}  // namespace Engine
