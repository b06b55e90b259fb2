/*
 * Turns and scales a sticker from a drag on its corner handle: the line from the sticker's centre
 * to the press is the baseline, and its change in length and angle goes to StickerPiece.
 */
#include "play/studio/StickerHandle.h"

#include <algorithm>
#include <cmath>

#include "engine/ui/PointerEventData.h"
#include "play/studio/StickerPiece.h"
#include "play/studio/StudioManager.h"

namespace TuvoCore {

namespace {
constexpr float kDegrees = 57.29578f;
float Length(Engine::Vector2 v) { return std::sqrt(v.x * v.x + v.y * v.y); }
}  // namespace

void StickerHandle::OnBeginDrag(Engine::PointerEventData& eventData) {
    if (!sticker) return;
    start_ = eventData.pressPosition - sticker->ScreenCentre();
    sticker->BeginTurn();
}

void StickerHandle::OnDrag(Engine::PointerEventData& eventData) {
    // A press less than one unit from the centre is ignored, as its length is a divisor below.
    // Dragging from (100, 0) to (0, 150) gives factor 1.5 and 90 degrees.
    if (!sticker || Length(start_) < 1.f) return;
    const Engine::Vector2 now = eventData.position - sticker->ScreenCentre();
    const float turn = (std::atan2(now.y, now.x) - std::atan2(start_.y, start_.x)) * kDegrees;
    sticker->TurnAndGrow(Length(now) / Length(start_), turn);
}

void StickerHandle::OnEndDrag(Engine::PointerEventData&) {
    if (StickerPiece* piece = sticker.get())
        if (StudioManager* s = piece->studio.get()) s->StickersChanged();
}

}  // namespace TuvoCore
