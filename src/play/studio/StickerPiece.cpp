/*
 * Moves, scales and turns one sticker by touch. A press selects it and records its offset from the
 * finger, which Follow keeps while one finger drags; a second finger switches to FollowFingers,
 * driven by drag events and, while the sticker is held, by Update. Scale and rotation are computed
 * from a baseline that BeginTurn stores, so it has to run before TurnAndGrow; StickerHandle uses
 * the same pair.
 */
#include "play/studio/StickerPiece.h"

#include <algorithm>
#include <cmath>

#include "engine/ui/Input.h"
#include "engine/ui/PointerEventData.h"
#include "play/studio/StudioManager.h"

namespace TuvoCore {

namespace {
constexpr float kDegrees = 57.29578f;

Engine::Vector3 At(Engine::Vector2 p) { return {p.x, p.y, 0}; }
}  // namespace

Engine::Vector2 StickerPiece::ScreenCentre() const {
    const Engine::Vector3 c = transform()->TransformPoint({0, 0, 0});
    return {c.x, c.y};
}

void StickerPiece::OnPointerDown(Engine::PointerEventData& eventData) {
    if (StudioManager* s = studio.get()) s->Select(this);
    held_ = true;
    Grab(eventData.position);
}

// A pinch with the first finger held still ends without a drag.
void StickerPiece::OnPointerUp(Engine::PointerEventData&) {
    held_ = false;
    if (!pinching_) return;
    pinching_ = false;
    if (StudioManager* s = studio.get()) s->StickersChanged();
}

// With the centre at (200, 300) and the finger at (210, 290) the offset is (-10, 10); once the
// finger is at (250, 290), Follow puts the centre at (240, 300).
void StickerPiece::Grab(Engine::Vector2 screenPoint) { grabOffset_ = ScreenCentre() - screenPoint; }

void StickerPiece::Follow(Engine::Vector2 screenPoint) {
    Engine::RectTransform* layer = gameObject()->parent() ? gameObject()->parent()->transform() : nullptr;
    if (!layer) return;
    const Engine::Vector3 local = layer->InverseTransformPoint(At(screenPoint + grabOffset_));
    transform()->SetLocalPosition({local.x, local.y, 0});
}

bool StickerPiece::TwoFingers() const { return Engine::Input::touchCount() >= 2; }

void StickerPiece::Update() {
    if (held_ && TwoFingers()) FollowFingers();
}

void StickerPiece::OnBeginDrag(Engine::PointerEventData& eventData) {
    pinching_ = false;
    held_ = true;
    Follow(eventData.position);
}

void StickerPiece::OnDrag(Engine::PointerEventData& eventData) {
    if (TwoFingers()) return FollowFingers();
    if (pinching_) {
        // The second finger lifted: the first one carries it on from here.
        pinching_ = false;
        Grab(eventData.position);
    }
    Follow(eventData.position);
}

void StickerPiece::OnEndDrag(Engine::PointerEventData& eventData) {
    pinching_ = false;
    held_ = false;
    if (StudioManager* s = studio.get()) s->Dropped(this, eventData.position);
}

void StickerPiece::BeginTurn() {
    startScale_ = transform()->localScale.x;
    startRotation_ = transform()->localEulerAngles.z;
}

void StickerPiece::TurnAndGrow(float scaleFactor, float degrees) {
    // The factor applies to the scale at the start of the gesture, not to the last one: from 2, a
    // factor of 2 gives 4 and is held at 3.
    const float scale = std::clamp(startScale_ * scaleFactor, kMinScale, kMaxScale);
    transform()->localScale = {scale, scale, 1};
    transform()->localEulerAngles.z = startRotation_ + degrees;
}

// Two fingers: the sticker grows with their distance and turns with the line between them.
void StickerPiece::FollowFingers() {
    const Engine::Touch a = Engine::Input::GetTouch(0), b = Engine::Input::GetTouch(1);
    const Engine::Vector2 d = b.position - a.position;
    const float distance = std::sqrt(d.x * d.x + d.y * d.y);
    const float angle = std::atan2(d.y, d.x) * kDegrees;
    // The first call with two fingers takes the baseline, so fingers already apart cause no jump.
    // The stored distance is at least 1 because it is a divisor.
    if (!pinching_) {
        pinching_ = true;
        startDistance_ = std::max(distance, 1.f);
        startAngle_ = angle;
        BeginTurn();
    }
    TurnAndGrow(distance / startDistance_, angle - startAngle_);
}

}  // namespace TuvoCore
