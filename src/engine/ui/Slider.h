#pragma once
#include "engine/base/Event.h"
#include "engine/base/Ref.h"
#include "engine/scene/RectTransform.h"
#include "engine/ui/IDragHandler.h"
#include "engine/ui/IInitializePotentialDragHandler.h"
#include "engine/ui/Selectable.h"

namespace Engine {

// A horizontal control for a value between minValue and maxValue: pressing anywhere on its
// rectangle sets the value under the finger, dragging follows the finger. The fill grows from
// the start side and the handle sits at the value; right to left starts at the right edge.
class Slider : public Selectable, public IInitializePotentialDragHandler, public IDragHandler {
public:
    enum class Direction { LeftToRight, RightToLeft };

    Ref<RectTransform> fillRect;    // stretched over the track from the start side to the value
    Ref<RectTransform> handleRect;  // its anchors follow the value along the track
    Direction direction = Direction::LeftToRight;
    float minValue = 0.f;
    float maxValue = 1.f;
    // Raised with the new value whenever a press, a drag or SetValue changes it.
    Event<float> onValueChanged;
    // Raised with the value when the finger that moved it lets go: the moment to store it.
    Event<float> onValueCommitted;

    float value() const { return value_; }
    // The value as a share of the range, 0..1.
    float normalizedValue() const;
    void SetValue(float v);
    // Moves the control to `v` without telling the listeners (showing a stored setting).
    void SetValueWithoutNotify(float v);

    void OnPointerDown(PointerEventData& eventData) override;
    void OnPointerUp(PointerEventData& eventData) override;
    void OnInitializePotentialDrag(PointerEventData& eventData) override;
    void OnDrag(PointerEventData& eventData) override;
    void Start() override;

private:
    void SetFromScreen(const PointerEventData& eventData);
    void Set(float v, bool notify);
    void UpdateVisuals();

    float value_ = 0.f;
};

}  // namespace Engine
