/*
 * Declares a UI component that takes part in the engine's drag calls and its 2D trigger stay and
 * exit calls, with one private flag that outside code can read but not set.
 */
#pragma once
#include "platform/Component.h"
#include "platform/IBeginDragHandler.h"
#include "platform/IDragHandler.h"
#include "platform/IEndDragHandler.h"
#include "platform/Ref.h"
#include "platform/RectTransform.h"

// A free-standing UI object that a finger can pick up and move; dropped outside a "DropArea"
// trigger it disappears.
class DragDropItem : public Engine::Component,
                     public Engine::IBeginDragHandler,
                     public Engine::IDragHandler,
                     public Engine::IEndDragHandler {
public:
    DragDropItem();

    bool haveDropArea = true;
    bool isInsideCol() const { return isInsideCol_; }

    void OnEnable() override;
    void OnBeginDrag(Engine::PointerEventData& eventData) override;
    void OnDrag(Engine::PointerEventData& eventData) override;
    void OnEndDrag(Engine::PointerEventData& eventData) override;
    void OnTriggerStay2D(Engine::Collider2D* other) override;
    void OnTriggerExit2D(Engine::Collider2D* other) override;

private:
    Engine::Ref<Engine::RectTransform> rect_;
    // Starts false, so a new item reads as outside until something sets it; subclasses too can
    // only read it, through isInsideCol().
    bool isInsideCol_ = false;
};
