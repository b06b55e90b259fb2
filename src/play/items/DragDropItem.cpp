/*
 * Moves a UI object with the pointer by placing its pivot there, and hides it at the end of a drag
 * unless the trigger callbacks last reported it inside a drop area.
 */
#include "play/items/DragDropItem.h"

#include "engine/ui/Collider2D.h"
#include "engine/ui/PointerEventData.h"

namespace TuvoCore {

namespace {
constexpr const char* kDropAreaTag = "DropArea";
}

DragDropItem::DragDropItem() { wantsUpdate = false; }

void DragDropItem::OnEnable() {
    if (!rect_) rect_ = transform();
}

void DragDropItem::OnBeginDrag(Engine::PointerEventData& eventData) {
    Engine::RectTransform* rect = rect_.get();
    if (!rect) return;
    // The touched point becomes the pivot, so the object stays put under the finger.
    const Engine::Vector3 local = rect->InverseTransformPoint({eventData.position.x, eventData.position.y, 0});
    const Engine::Rect r = rect->rect();
    if (r.width <= 0 || r.height <= 0) return;
    // For a rect starting at x = -50 and 100 wide, a touch at local 25 gives pivot (25 + 50) / 100
    // = 0.75. OnDrag then keeps that point under the finger.
    rect->pivot = {(local.x - r.x) / r.width, (local.y - r.y) / r.height};
}

void DragDropItem::OnDrag(Engine::PointerEventData& eventData) {
    if (Engine::RectTransform* rect = rect_.get()) {
        const float z = rect->position().z;
        rect->SetPosition({eventData.position.x, eventData.position.y, z});
    }
}

void DragDropItem::OnEndDrag(Engine::PointerEventData&) {
    if (haveDropArea && !isInsideCol_) gameObject()->SetActive(false);
}

void DragDropItem::OnTriggerStay2D(Engine::Collider2D* other) {
    // Set on each stay, so where two areas overlap, leaving one clears the flag and the other sets
    // it again.
    if (other && other->CompareTag(kDropAreaTag)) isInsideCol_ = true;
}

void DragDropItem::OnTriggerExit2D(Engine::Collider2D* other) {
    if (other && other->CompareTag(kDropAreaTag)) isInsideCol_ = false;
}

}  // namespace TuvoCore
