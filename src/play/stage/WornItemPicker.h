#pragma once
#include "engine/base/Ref.h"
#include "engine/scene/Component.h"
#include "engine/ui/IBeginDragHandler.h"
#include "engine/ui/IDragHandler.h"
#include "engine/ui/IPointerCancelHandler.h"
#include "engine/ui/IPointerDownHandler.h"
#include "engine/ui/IPointerUpHandler.h"
#include "engine/ui/Image.h"
#include "play/looks/LookKeeper.h"

namespace TuvoCore {

class WearableItem;

// Taking off: with no item in hand, a press on something the girl wears picks it up again (the
// topmost under the finger, placed items before slot items). It then follows the finger as if
// pulled from the strip; where it is let go decides whether it goes back on or comes off.
// Sits on a clear area over the stage, under the strip and the buttons.
class WornItemPicker : public Engine::Component,
                       public Engine::IPointerDownHandler,
                       public Engine::IBeginDragHandler,
                       public Engine::IDragHandler,
                       public Engine::IPointerUpHandler,
                       public Engine::IPointerCancelHandler {
public:
    void Update() override;
    void OnPointerDown(Engine::PointerEventData& eventData) override;
    void OnBeginDrag(Engine::PointerEventData& eventData) override;
    void OnDrag(Engine::PointerEventData& eventData) override;
    void OnPointerUp(Engine::PointerEventData& eventData) override;
    void OnPointerCancel(Engine::PointerEventData& eventData) override;

    // The worn part drawn topmost at `screenPoint`, or none.
    static const LookKeeper::PartParams* WornPartAt(Engine::Vector2 screenPoint);
    // Whether `image` shows a visible pixel at `screenPoint`.
    static bool Shows(const Engine::Image* image, Engine::Vector2 screenPoint);

private:
    void PickUp(const LookKeeper::PartParams& part, Engine::PointerEventData& eventData);
    void LetGo(Engine::PointerEventData* eventData);

    Engine::Ref<WearableItem> picked_;
};

}  // namespace TuvoCore
