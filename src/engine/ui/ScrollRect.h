#pragma once
#include "engine/base/Event.h"
#include "engine/base/Math.h"
#include "engine/base/Ref.h"
#include "engine/scene/Component.h"
#include "engine/ui/IBeginDragHandler.h"
#include "engine/ui/IDragHandler.h"
#include "engine/ui/IEndDragHandler.h"
#include "engine/ui/IInitializePotentialDragHandler.h"

namespace Engine {

class RectTransform;

// A scroll view: its content (a child rectangle larger than the viewport) follows drags
// along the enabled axes. Normalised position 0 puts the content's left (bottom) edge at the
// viewport's left (bottom) edge, 1 its right (top) edge at the right (top) edge; values
// outside 0..1 move the content past the ends. After a release the content keeps moving with
// inertia and, when elastic, springs back inside the viewport; all of it runs on the frame
// step, so it is deterministic.
class ScrollRect : public Component,
                   public IInitializePotentialDragHandler,
                   public IBeginDragHandler,
                   public IDragHandler,
                   public IEndDragHandler {
public:
    enum class MovementType { Unrestricted, Elastic, Clamped };

    ScrollRect();

    Ref<RectTransform> content;
    // None = this object's own rectangle.
    Ref<RectTransform> viewport;
    bool horizontal = true;
    bool vertical = true;
    MovementType movementType = MovementType::Elastic;
    float elasticity = 0.1f;  // seconds of the spring back
    bool inertia = true;
    float decelerationRate = 0.135f;  // velocity kept after one second
    Event<Vector2> onValueChanged;

    Vector2 normalizedPosition() const { return {horizontalNormalizedPosition(), verticalNormalizedPosition()}; }
    void SetNormalizedPosition(Vector2 value);
    float horizontalNormalizedPosition() const;
    void SetHorizontalNormalizedPosition(float value);
    float verticalNormalizedPosition() const;
    void SetVerticalNormalizedPosition(float value);
    Vector2 velocity() const { return velocity_; }
    void SetVelocity(Vector2 v) { velocity_ = v; }
    bool isDragging() const { return dragging_; }
    void StopMovement() { velocity_ = {0, 0}; }
    // Moves the content the least that puts `worldRect` (a part of it) inside the viewport.
    void ScrollToShow(const Rect& worldRect);

    void OnInitializePotentialDrag(PointerEventData& eventData) override;
    void OnBeginDrag(PointerEventData& eventData) override;
    void OnDrag(PointerEventData& eventData) override;
    void OnEndDrag(PointerEventData& eventData) override;
    void LateUpdate() override;
    void OnDisable() override;

private:
    struct Bounds {
        Vector2 min, max;
        Vector2 size() const { return max - min; }
    };
    RectTransform* ViewRect() const;
    // Content bounds in the viewport's space, grown to at least the viewport's size around the
    // content's pivot (a short content cannot scroll).
    void UpdateBounds(Bounds& view, Bounds& contentBounds) const;
    float NormalizedOnAxis(int axis) const;
    void SetNormalizedOnAxis(float value, int axis);
    Vector2 CalculateOffset(Vector2 delta) const;
    void SetContentAnchoredPosition(Vector2 position);
    Vector2 LocalCursor(Vector2 screenPoint) const;

    Vector2 velocity_{0, 0};
    bool dragging_ = false;
    Vector2 pointerStartLocalCursor_{0, 0};
    Vector2 contentStartPosition_{0, 0};
    Vector2 prevPosition_{0, 0};
    Vector2 lastReported_{-1e9f, -1e9f};
};

}  // namespace Engine
