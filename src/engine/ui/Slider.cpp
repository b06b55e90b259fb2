/*
 * Maps the pointer's horizontal place on the track to a value and shows that value through the
 * anchors of the fill and the handle. Presses and drags go through SetFromScreen; they and the
 * public setters end in Set, which clamps, stores, redraws and notifies.
 */
#include "engine/ui/Slider.h"

#include <algorithm>

#include "engine/ui/PointerEventData.h"

namespace Engine {

// An empty or reversed range gives 0 instead of a division by zero.
float Slider::normalizedValue() const {
    const float range = maxValue - minValue;
    return range > 0.f ? (value_ - minValue) / range : 0.f;
}

void Slider::SetValue(float v) { Set(v, true); }

void Slider::SetValueWithoutNotify(float v) { Set(v, false); }

void Slider::OnPointerDown(PointerEventData& eventData) {
    Selectable::OnPointerDown(eventData);
    if (eventData.button == PointerButton::Left) SetFromScreen(eventData);
}

// The base call comes first, so isPressed() is already false when the commit listeners run.
void Slider::OnPointerUp(PointerEventData& eventData) {
    Selectable::OnPointerUp(eventData);
    if (eventData.button == PointerButton::Left && IsInteractable()) onValueCommitted.Raise(value_);
}

// The slider keeps the drag from its first pixel, so a scroll view around it does not take a
// sideways pull for a scroll.
void Slider::OnInitializePotentialDrag(PointerEventData&) {}

void Slider::OnDrag(PointerEventData& eventData) {
    if (eventData.button == PointerButton::Left) SetFromScreen(eventData);
}

void Slider::Start() { UpdateVisuals(); }

void Slider::SetFromScreen(const PointerEventData& eventData) {
    if (!isActiveAndEnabled() || !IsInteractable()) return;
    const Rect track = transform()->WorldRect();
    if (track.width <= 0.f) return;
    float share = std::clamp((eventData.position.x - track.x) / track.width, 0.f, 1.f);
    // With a track from x 100 to 300, a pointer at 150 gives 0.25; right to left turns that into
    // 0.75, which is 7.5 in a range of 0 to 10.
    if (direction == Direction::RightToLeft) share = 1.f - share;
    Set(minValue + share * (maxValue - minValue), true);
}

void Slider::Set(float v, bool notify) {
    // The range is tested first because std::clamp is undefined when the lower bound exceeds the
    // upper one.
    const float clamped = maxValue > minValue ? std::clamp(v, minValue, maxValue) : minValue;
    const bool changed = clamped != value_;
    value_ = clamped;
    // Drawn before the listeners are told, so they find the value and the anchors already in step.
    UpdateVisuals();
    if (changed && notify) onValueChanged.Raise(value_);
}

void Slider::UpdateVisuals() {
    const float share = normalizedValue();
    const bool fromRight = direction == Direction::RightToLeft;
    // A share of 0.25 from the right puts the handle at 0.75 and the fill between 0.75 and 1.
    const float at = fromRight ? 1.f - share : share;
    if (fillRect) {
        fillRect->anchorMin = {fromRight ? at : 0.f, 0.f};
        fillRect->anchorMax = {fromRight ? 1.f : at, 1.f};
        fillRect->SetOffsetMin({0, 0});
        fillRect->SetOffsetMax({0, 0});
    }
    if (handleRect) {
        handleRect->anchorMin = {at, handleRect->anchorMin.y};
        handleRect->anchorMax = {at, handleRect->anchorMax.y};
        handleRect->anchoredPosition = {0, handleRect->anchoredPosition.y};
    }
}

}  // namespace Engine
