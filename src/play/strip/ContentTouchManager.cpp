/*
 * Decides whether a touch on the strip scrolls it or pulls a thumbnail out. The press remembers
 * the thumbnail under the finger, the first drag movement settles the choice, and later moves and
 * the release are forwarded to that thumbnail unless it was a scroll. canDrag holds the choice,
 * and PointerUp makes it true again for the next gesture.
 */
#include "play/strip/ContentTouchManager.h"

#include <cmath>

#include "engine/scene/GameObject.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Input.h"
#include "engine/ui/PointerEventData.h"
#include "play/strip/ThumbnailItem.h"

namespace TuvoCore {

void ContentTouchManager::OnEnable() {
    if (!scrollView) scrollView = GetComponent<Engine::ScrollRect>();
}

void ContentTouchManager::OnPointerDown(Engine::PointerEventData&) {
    touchThumbnail.reset();
    isPointerDown = true;
    std::vector<Engine::RaycastResult> hits;
    Engine::EventSystem::RaycastAll(Engine::Input::mousePosition(), hits);
    for (const Engine::RaycastResult& hit : hits) {
        ThumbnailItem* thumbnail = hit.gameObject ? hit.gameObject->GetComponent<ThumbnailItem>() : nullptr;
        touchThumbnail = thumbnail;
        if (thumbnail) break;
    }
}

void ContentTouchManager::OnBeginDrag(Engine::PointerEventData& eventData) {
    const float dx = eventData.delta.x;
    const float dy = eventData.delta.y;
    // A first move of (3, 4) is a pull and (5, 4) a scroll; a downward move has a negative dy and
    // so scrolls.
    if (!touchThumbnail || std::fabs(dx) > dy) {
        // A scroll of the strip: the scroll view on this object has it for the whole gesture.
        canDrag = false;
        return;
    }
    // Off during the pull, so the strip does not scroll along with the item; PointerUp turns it on
    // again.
    SetScrolling(false);
    touchThumbnail->BeginItemDrag(&eventData);
}

void ContentTouchManager::OnDrag(Engine::PointerEventData& eventData) {
    if (touchThumbnail && canDrag) touchThumbnail->ItemDrag(&eventData);
}

void ContentTouchManager::OnPointerUp(Engine::PointerEventData& eventData) { PointerUp(&eventData); }

void ContentTouchManager::OnPointerCancel(Engine::PointerEventData&) { PointerUp(nullptr); }

void ContentTouchManager::Update() {
    // The release counts even when the engine's pointer-up does not reach us first.
    if (isPointerDown && !Engine::Input::GetMouseButton(0)) PointerUp(nullptr);
}

void ContentTouchManager::PointerUp(Engine::PointerEventData* eventData) {
    isPointerDown = false;
    // A tap on a thumbnail comes here too, since canDrag is still true.
    if (touchThumbnail && canDrag) {
        SetScrolling(true);
        touchThumbnail->ReleaseItem(eventData);
    } else {
        canDrag = true;
    }
}

void ContentTouchManager::SetScrolling(bool enabled) {
    if (Engine::ScrollRect* scroll = scrollView.get()) scroll->SetEnabled(enabled);
}

}  // namespace TuvoCore
