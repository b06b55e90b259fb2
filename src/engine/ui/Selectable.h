#pragma once
#include "engine/base/Math.h"
#include "engine/base/Ref.h"
#include "engine/scene/Component.h"
#include "engine/ui/IPointerCancelHandler.h"
#include "engine/ui/IPointerDownHandler.h"
#include "engine/ui/IPointerEnterHandler.h"
#include "engine/ui/IPointerExitHandler.h"
#include "engine/ui/IPointerUpHandler.h"

namespace Engine {

class Graphic;

// Base of the controls a child presses: an interactable flag (also switched off by canvas
// groups above) and an optional colour tint of a target graphic for the normal, hovered,
// pressed and disabled states.
class Selectable : public Component,
                   public IPointerDownHandler,
                   public IPointerUpHandler,
                   public IPointerEnterHandler,
                   public IPointerExitHandler,
                   public IPointerCancelHandler {
public:
    enum class Transition { None, ColorTint };
    enum class State { Normal, Highlighted, Pressed, Disabled };

    Selectable();

    Transition transition = Transition::None;
    Ref<Graphic> targetGraphic;
    Color normalColor = Color::White();
    // A mouse resting on a control has not touched it: by default hovering shows nothing, or a
    // key the pointer was last released on would keep looking pressed.
    Color highlightedColor = Color::White();
    Color pressedColor{0.78f, 0.78f, 0.78f, 1};
    Color disabledColor{0.78f, 0.78f, 0.78f, 0.5f};
    float colorMultiplier = 1.f;

    bool interactable() const { return interactable_; }
    void SetInteractable(bool value);
    // The flag and every canvas group above allow interaction.
    bool IsInteractable() const;
    State currentState() const;
    bool isPressed() const { return pressed_; }

    void OnPointerDown(PointerEventData& eventData) override;
    void OnPointerUp(PointerEventData& eventData) override;
    void OnPointerEnter(PointerEventData& eventData) override;
    void OnPointerExit(PointerEventData& eventData) override;
    void OnPointerCancel(PointerEventData& eventData) override;
    void OnEnable() override;
    void OnDisable() override;

protected:
    void ApplyState();

private:
    bool interactable_ = true;
    bool pressed_ = false;
    bool hovered_ = false;
};

}  // namespace Engine
