/*
 * Declares a component driven by drag and trigger events, which meet in one flag read when the
 * drag ends.
 */
#pragma once
#include "engine/base/Ref.h"
#include "engine/scene/Component.h"
#include "engine/scene/RectTransform.h"
#include "engine/ui/IBeginDragHandler.h"
#include "engine/ui/IDragHandler.h"
#include "engine/ui/IEndDragHandler.h"
#include "engine/ui/ITriggerHandler.h"

namespace TuvoCore {

// A free-standing UI object that a finger can pick up and move; dropped outside a "DropArea"
// trigger it disappears.
class DragDropItem : public Engine::Component,
                     public Engine::IBeginDragHandler,
                     public Engine::IDragHandler,
                     public Engine::IEndDragHandler,
                     public Engine::ITriggerHandler {
public:
    DragDropItem();

    // When false, a drop leaves the object active wherever it lands.
    bool haveDropArea = true;
    bool isInsideCol() const { return isInsideCol_; }

    void OnEnable() override;
    void OnBeginDrag(Engine::PointerEventData& eventData) override;
    void OnDrag(Engine::PointerEventData& eventData) override;
    void OnEndDrag(Engine::PointerEventData& eventData) override;
    void OnTriggerStay2D(Engine::Collider2D* other) override;
    void OnTriggerExit2D(Engine::Collider2D* other) override;

private:
    // Filled on the first enable; beginning a drag and dragging do nothing while it is empty.
    Engine::Ref<Engine::RectTransform> rect_;
    // Starts false, so a drop before a trigger has reported a drop area counts as outside.
    bool isInsideCol_ = false;
};

}  // namespace TuvoCore
