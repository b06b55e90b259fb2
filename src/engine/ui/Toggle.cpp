/*
 * Keeps an on/off state and mirrors it into the knob's rect and the track's colour; a click goes
 * through SetIsOn, which stores and shows the state before it raises the event.
 */
#include "engine/ui/Toggle.h"

#include "engine/ui/PointerEventData.h"

namespace Engine {

void Toggle::SetIsOn(bool on) {
    const bool changed = on != isOn_;
    SetIsOnWithoutNotify(on);
    if (changed) onValueChanged.Raise(isOn_);
}

void Toggle::SetIsOnWithoutNotify(bool on) {
    isOn_ = on;
    UpdateVisuals();
}

void Toggle::OnPointerClick(PointerEventData& eventData) {
    if (eventData.button != PointerButton::Left || !isActiveAndEnabled() || !IsInteractable()) return;
    SetIsOn(!isOn_);
}

void Toggle::Start() { UpdateVisuals(); }

void Toggle::UpdateVisuals() {
    if (knob) {
        // The comparison works as an exclusive or: on gives 1, the right edge, but on and mirrored
        // gives 0.
        const float at = isOn_ != mirrored ? 1.f : 0.f;
        knob->anchorMin = {at, knob->anchorMin.y};
        knob->anchorMax = {at, knob->anchorMax.y};
        knob->pivot = {at, knob->pivot.y};
        knob->anchoredPosition = {0, knob->anchoredPosition.y};
    }
    if (track) track->color = isOn_ ? onColor : offColor;
}

}  // namespace Engine
