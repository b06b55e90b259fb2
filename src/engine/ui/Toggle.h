#pragma once
#include "engine/base/Event.h"
#include "engine/base/Math.h"
#include "engine/base/Ref.h"
#include "engine/scene/RectTransform.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/IPointerClickHandler.h"
#include "engine/ui/Selectable.h"

namespace Engine {

// An on/off switch: a tap flips it. The knob sits at the end side when on (the right, or the
// left when mirrored for right-to-left reading) and the track takes the on or off colour.
class Toggle : public Selectable, public IPointerClickHandler {
public:
    Ref<RectTransform> knob;
    Ref<Graphic> track;
    Color onColor{0.45f, 0.78f, 0.42f, 1};
    Color offColor{0.75f, 0.72f, 0.78f, 1};
    bool mirrored = false;
    // Raised with the new state when a tap or SetIsOn changes it.
    Event<bool> onValueChanged;

    bool isOn() const { return isOn_; }
    void SetIsOn(bool on);
    // Shows `on` without telling the listeners (showing a stored setting).
    void SetIsOnWithoutNotify(bool on);

    void OnPointerClick(PointerEventData& eventData) override;
    void Start() override;

private:
    void UpdateVisuals();

    bool isOn_ = false;
};

}  // namespace Engine
