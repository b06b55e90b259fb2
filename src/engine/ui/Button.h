#pragma once
#include "engine/base/Event.h"
#include "engine/ui/IPointerClickHandler.h"
#include "engine/ui/Selectable.h"

namespace Engine {

// A control that runs its click listeners when tapped. Listeners may be added and removed
// at any time; a click runs the list as it was when the click began, so a listener that
// removes itself or adds another changes the next click only.
class Button : public Selectable, public IPointerClickHandler {
public:
    Event<> onClick;

    void OnPointerClick(PointerEventData& eventData) override;
    // Runs the click as a tap would (when active and interactable).
    void Press();
};

}  // namespace Engine
