/*
 * Decides once, at the start of a drag on a strip item, whether it scrolls the strip or pulls out
 * a new sticker, then forwards the rest of the drag to the scroll or to that sticker.
 */
#include "play/studio/StickerSource.h"

#include <cmath>

#include "engine/ui/PointerEventData.h"
#include "play/studio/StickerPiece.h"
#include "play/studio/StudioManager.h"

namespace TuvoCore {

void StickerSource::OnBeginDrag(Engine::PointerEventData& eventData) {
    const Engine::Vector2 moved = eventData.position - eventData.pressPosition;
    const float along = std::fabs(stripIsColumn ? moved.y : moved.x);
    const float across = std::fabs(stripIsColumn ? moved.x : moved.y);
    // In a column, a move of (4, 10) scrolls and one of (10, 4) pulls; an exact tie pulls.
    scrolling_ = along > across;
    if (scrolling_) {
        if (scroll) scroll->OnBeginDrag(eventData);
        return;
    }
    if (StudioManager* s = studio.get()) pulled_ = s->AddSticker(kind, eventData.position);
    if (StickerPiece* piece = pulled_.get()) piece->OnBeginDrag(eventData);
}

void StickerSource::OnDrag(Engine::PointerEventData& eventData) {
    if (scrolling_) {
        if (scroll) scroll->OnDrag(eventData);
        return;
    }
    if (StickerPiece* piece = pulled_.get()) piece->OnDrag(eventData);
}

void StickerSource::OnEndDrag(Engine::PointerEventData& eventData) {
    if (scrolling_) {
        if (scroll) scroll->OnEndDrag(eventData);
        scrolling_ = false;
        return;
    }
    if (StickerPiece* piece = pulled_.get()) piece->OnEndDrag(eventData);
    // Forgotten here so that a later drag cannot steer this sticker again.
    pulled_.reset();
}

}  // namespace TuvoCore
