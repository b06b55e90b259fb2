#pragma once
#include "engine/base/Math.h"
#include "engine/base/Ref.h"
#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/IBeginDragHandler.h"
#include "engine/ui/IDragHandler.h"
#include "engine/ui/IEndDragHandler.h"
#include "engine/ui/IPointerDownHandler.h"
#include "engine/ui/IPointerUpHandler.h"

namespace TuvoCore {

class StudioManager;

// A sticker on the photo. One finger moves it; two fingers on the screen grow and turn it
// round its middle; dropped on the sticker strip it comes off. The last one touched shows the
// corner handle that grows and turns it with a mouse.
class StickerPiece : public Engine::Component,
                     public Engine::IPointerDownHandler,
                     public Engine::IPointerUpHandler,
                     public Engine::IBeginDragHandler,
                     public Engine::IDragHandler,
                     public Engine::IEndDragHandler {
public:
    static constexpr float kMinScale = 0.4f;
    static constexpr float kMaxScale = 3.f;

    int kind = 1;
    Engine::Ref<StudioManager> studio;
    Engine::Ref<Engine::GameObject> handle;

    // Follows the fingers of a pinch even in frames when the first one stays still.
    void Update() override;
    void OnPointerDown(Engine::PointerEventData& eventData) override;
    void OnPointerUp(Engine::PointerEventData& eventData) override;
    void OnBeginDrag(Engine::PointerEventData& eventData) override;
    void OnDrag(Engine::PointerEventData& eventData) override;
    void OnEndDrag(Engine::PointerEventData& eventData) override;

    // Where the finger holds it: the sticker follows the finger with this offset kept.
    void Grab(Engine::Vector2 screenPoint);
    void Follow(Engine::Vector2 screenPoint);
    // Grows and turns it by what a pointer did round its middle, from `from` to `to` (screen).
    void TurnAndGrow(float scaleFactor, float degrees);
    void BeginTurn();
    Engine::Vector2 ScreenCentre() const;

private:
    bool TwoFingers() const;
    void FollowFingers();

    Engine::Vector2 grabOffset_;
    bool pinching_ = false;
    bool held_ = false;
    float startDistance_ = 0, startAngle_ = 0, startScale_ = 1, startRotation_ = 0;
};

}  // namespace TuvoCore
