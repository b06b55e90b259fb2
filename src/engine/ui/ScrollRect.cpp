/*
 * Moves a content rectangle in response to drags, inertia, a spring and direct requests.
 * Measurements start in UpdateBounds, which gives view and content in the viewport's space; the
 * normalised positions and CalculateOffset build on it. A drag records its start in OnBeginDrag,
 * and OnDrag places the content from that start. LateUpdate then derives the velocity while
 * dragging, or spends it after release, and raises onValueChanged when the normalised position
 * differs from the last one reported.
 */
#include "engine/ui/ScrollRect.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/base/Time.h"
#include "engine/scene/RectTransform.h"
#include "engine/ui/PointerEventData.h"

namespace Engine {
namespace {
float Axis(Vector2 v, int axis) { return axis == 0 ? v.x : v.y; }
void SetAxis(Vector2& v, int axis, float value) { (axis == 0 ? v.x : v.y) = value; }

// How far an elastic content moves when pulled `overStretching` past its end: less and less
// the further it is pulled.
float RubberDelta(float overStretching, float viewSize) {
    if (viewSize <= 0) return 0;
    // The result approaches viewSize but doesn't reach it: with a view of 100, a pull of 100 moves
    // the content about 35 and a pull of 200 about 52.
    return (1 - 1 / (std::fabs(overStretching) * 0.55f / viewSize + 1)) * viewSize * (overStretching < 0 ? -1.f : 1.f);
}

// A critically damped spring towards `target` (the usual game-programming smooth damp).
float SmoothDamp(float current, float target, float& velocity, float smoothTime, float dt) {
    smoothTime = std::max(0.0001f, smoothTime);
    const float omega = 2.f / smoothTime;
    const float x = omega * dt;
    // Approximates exp(-x) and stays between 0 and 1 for any non-negative step, so a long frame
    // can't make the spring blow up.
    const float e = 1.f / (1.f + x + 0.48f * x * x + 0.235f * x * x * x);
    const float change = current - target;
    const float temp = (velocity + omega * change) * dt;
    velocity = (velocity - omega * temp) * e;
    float output = target + (change + temp) * e;
    // True when the step passed the target, or when it started there without rising above it;
    // landing exactly on the target prevents oscillation.
    if ((target - current > 0) == (output > target)) {
        output = target;
        velocity = dt > 0 ? (output - target) / dt : 0;
    }
    return output;
}
}  // namespace

ScrollRect::ScrollRect() = default;

RectTransform* ScrollRect::ViewRect() const { return viewport ? viewport.get() : transform(); }

void ScrollRect::UpdateBounds(Bounds& view, Bounds& c) const {
    RectTransform* v = ViewRect();
    const Rect vr = v->rect();
    view = {vr.min(), vr.max()};
    RectTransform* ct = content.get();
    // Without content the bounds equal the view, so nothing is hidden.
    if (!ct) {
        c = view;
        return;
    }
    const Affine2 toView = v->WorldToLocal() * ct->LocalToWorld();
    const Rect cr = ct->rect();
    // All four corners are needed because the content may be rotated or flipped relative to the
    // viewport.
    const Vector2 corners[4] = {toView.Apply(cr.min()), toView.Apply({cr.x, cr.y + cr.height}), toView.Apply(cr.max()),
                                toView.Apply({cr.x + cr.width, cr.y})};
    c.min = c.max = corners[0];
    for (const Vector2& p : corners) {
        c.min = {std::min(c.min.x, p.x), std::min(c.min.y, p.y)};
        c.max = {std::max(c.max.x, p.x), std::max(c.max.y, p.y)};
    }
    const Vector2 pivot = ct->pivot;
    for (int axis = 0; axis < 2; ++axis) {
        const float excess = Axis(view.size(), axis) - Axis(c.size(), axis);
        if (excess <= 0) continue;
        // With a view of 0..100, content at 40..100 and pivot 1, the excess is 40 and the shift
        // 20; the centre moves from 70 to 50 and the bounds become 0..100, keeping the top edge in
        // place.
        const float shift = excess * (Axis(pivot, axis) - 0.5f);
        const float centre = (Axis(c.min, axis) + Axis(c.max, axis)) / 2 - shift;
        const float half = Axis(view.size(), axis) / 2;
        SetAxis(c.min, axis, centre - half);
        SetAxis(c.max, axis, centre + half);
    }
}

float ScrollRect::NormalizedOnAxis(int axis) const {
    Bounds view, c;
    UpdateBounds(view, c);
    const float hidden = Axis(c.size(), axis) - Axis(view.size(), axis);
    // With nothing hidden there is no range to divide by, so the answer is just one end or the
    // other.
    if (hidden <= 0 || Mathf::Approximately(hidden, 0)) return Axis(view.min, axis) > Axis(c.min, axis) ? 1.f : 0.f;
    return (Axis(view.min, axis) - Axis(c.min, axis)) / hidden;
}

void ScrollRect::SetNormalizedOnAxis(float value, int axis) {
    RectTransform* ct = content.get();
    if (!ct) return;
    Bounds view, c;
    UpdateBounds(view, c);
    const float hidden = Axis(c.size(), axis) - Axis(view.size(), axis);
    // With 200 hidden, a value of 0.25 puts the content's low edge 50 below the view's.
    const float contentMin = Axis(view.min, axis) - value * hidden;
    // Bounds are in the viewport's space; the anchored position moves in the content parent's.
    const float delta = contentMin - Axis(c.min, axis);
    const float target = Axis(ct->anchoredPosition, axis) + delta;
    if (std::fabs(Axis(ct->anchoredPosition, axis) - target) > 0.01f) {
        SetAxis(ct->anchoredPosition, axis, target);
        // Leftover velocity would carry the content away from the position just set.
        SetAxis(velocity_, axis, 0);
    }
}

float ScrollRect::horizontalNormalizedPosition() const { return NormalizedOnAxis(0); }
float ScrollRect::verticalNormalizedPosition() const { return NormalizedOnAxis(1); }
void ScrollRect::SetHorizontalNormalizedPosition(float value) { SetNormalizedOnAxis(value, 0); }
void ScrollRect::SetVerticalNormalizedPosition(float value) { SetNormalizedOnAxis(value, 1); }
void ScrollRect::SetNormalizedPosition(Vector2 value) {
    SetNormalizedOnAxis(value.x, 0);
    SetNormalizedOnAxis(value.y, 1);
}

// Returns the correction that closes a gap at a viewport edge once the content has moved by
// `delta`; zero means no gap. With a view of 0..100 and content at 10..210, the x offset is -10.
// The bounds are at least as large as the view, so both ends of an axis can't show a real gap at
// once.
Vector2 ScrollRect::CalculateOffset(Vector2 delta) const {
    Vector2 offset{0, 0};
    if (movementType == MovementType::Unrestricted || !content) return offset;
    Bounds view, c;
    UpdateBounds(view, c);
    if (horizontal) {
        const float minOffset = view.min.x - (c.min.x + delta.x);
        const float maxOffset = view.max.x - (c.max.x + delta.x);
        if (minOffset < -0.001f)
            offset.x = minOffset;
        else if (maxOffset > 0.001f)
            offset.x = maxOffset;
    }
    if (vertical) {
        const float minOffset = view.min.y - (c.min.y + delta.y);
        const float maxOffset = view.max.y - (c.max.y + delta.y);
        if (maxOffset > 0.001f)
            offset.y = maxOffset;
        else if (minOffset < -0.001f)
            offset.y = minOffset;
    }
    return offset;
}

void ScrollRect::SetContentAnchoredPosition(Vector2 position) {
    RectTransform* ct = content.get();
    if (!ct) return;
    // A disabled axis keeps its current coordinate, whatever the caller worked out.
    if (!horizontal) position.x = ct->anchoredPosition.x;
    if (!vertical) position.y = ct->anchoredPosition.y;
    ct->anchoredPosition = position;
}

Vector2 ScrollRect::LocalCursor(Vector2 screenPoint) const { return ViewRect()->WorldToLocal().Apply(screenPoint); }

void ScrollRect::OnInitializePotentialDrag(PointerEventData& e) {
    if (e.button != PointerButton::Left) return;
    velocity_ = {0, 0};
}

void ScrollRect::OnBeginDrag(PointerEventData& e) {
    if (e.button != PointerButton::Left || !isActiveAndEnabled() || !content) return;
    // The cursor is kept in viewport space and the content's position beside it, so each drag
    // event is computed from the start and errors don't add up.
    pointerStartLocalCursor_ = LocalCursor(e.position);
    contentStartPosition_ = content->anchoredPosition;
    prevPosition_ = contentStartPosition_;
    dragging_ = true;
}

void ScrollRect::OnDrag(PointerEventData& e) {
    if (!dragging_ || e.button != PointerButton::Left || !isActiveAndEnabled() || !content) return;
    const Vector2 pointerDelta = LocalCursor(e.position) - pointerStartLocalCursor_;
    Vector2 position = contentStartPosition_ + pointerDelta;
    // The offset is relative to where the content is now, hence the subtraction. Adding it brings
    // the content back to the edge; the elastic case then gives part of the pull back, so 100 past
    // the edge of a 100 view shows as about 35.
    const Vector2 offset = CalculateOffset(position - content->anchoredPosition);
    position += offset;
    if (movementType == MovementType::Elastic) {
        Bounds view, c;
        UpdateBounds(view, c);
        if (offset.x != 0) position.x -= RubberDelta(offset.x, view.size().x);
        if (offset.y != 0) position.y -= RubberDelta(offset.y, view.size().y);
    }
    SetContentAnchoredPosition(position);
}

void ScrollRect::OnEndDrag(PointerEventData& e) {
    if (e.button != PointerButton::Left) return;
    dragging_ = false;
}

void ScrollRect::LateUpdate() {
    RectTransform* ct = content.get();
    if (!ct) return;
    const float dt = Time::unscaledDeltaTime();
    if (dt <= 0) return;
    const Vector2 offset = CalculateOffset({0, 0});
    if (!dragging_ && (offset.x != 0 || offset.y != 0 || velocity_.x != 0 || velocity_.y != 0)) {
        Vector2 position = ct->anchoredPosition;
        for (int axis = 0; axis < 2; ++axis) {
            float v = Axis(velocity_, axis);
            if (movementType == MovementType::Elastic && Axis(offset, axis) != 0) {
                const float now = Axis(ct->anchoredPosition, axis);
                SetAxis(position, axis, SmoothDamp(now, now + Axis(offset, axis), v, elasticity, dt));
                if (std::fabs(v) < 1) v = 0;
            } else if (inertia) {
                // Raising to the power of dt makes the decay independent of the frame rate: two
                // half-second steps keep the same share as one full second.
                v *= std::pow(decelerationRate, dt);
                if (std::fabs(v) < 1) v = 0;
                SetAxis(position, axis, Axis(position, axis) + v * dt);
            } else {
                v = 0;
            }
            SetAxis(velocity_, axis, v);
        }
        // The inertia step may have crossed an edge, so the new position is corrected before it is
        // applied.
        if (movementType == MovementType::Clamped) position += CalculateOffset(position - ct->anchoredPosition);
        SetContentAnchoredPosition(position);
    }
    if (dragging_ && inertia) {
        // Blends towards the measured speed, a fifth of the way at a dt of 0.02, so one uneven
        // frame doesn't decide the throw. It needs prevPosition_ from the last frame, which is
        // updated only afterwards.
        const Vector2 newVelocity = (ct->anchoredPosition - prevPosition_) / dt;
        velocity_ = Vector2::Lerp(velocity_, newVelocity, std::min(1.f, dt * 10));
    }
    prevPosition_ = ct->anchoredPosition;
    const Vector2 now = normalizedPosition();
    if (now.x != lastReported_.x || now.y != lastReported_.y) {
        // Stored before raising, so a listener that moves the content is compared with this value
        // next frame.
        lastReported_ = now;
        onValueChanged.Raise(now);
    }
}

void ScrollRect::OnDisable() {
    dragging_ = false;
    velocity_ = {0, 0};
}

namespace {
// How far [low, high] must move to lie inside [viewLow, viewHigh] (its low end first when longer).
float ShiftInto(float low, float high, float viewLow, float viewHigh) {
    if (low < viewLow) return viewLow - low;
    // For 90..120 in a view of 0..100 this gives -20; for the longer 90..230 it gives -90, which
    // stops at the low end.
    if (high > viewHigh) return std::max(viewHigh - high, viewLow - low);
    return 0.f;
}
}  // namespace

void ScrollRect::ScrollToShow(const Rect& worldRect) {
    RectTransform* view = ViewRect();
    if (!view || !content) return;
    const Rect v = view->WorldRect();
    const Vector2 shift{horizontal ? ShiftInto(worldRect.x, worldRect.x + worldRect.width, v.x, v.x + v.width) : 0.f,
                        vertical ? ShiftInto(worldRect.y, worldRect.y + worldRect.height, v.y, v.y + v.height) : 0.f};
    if (shift.x == 0.f && shift.y == 0.f) return;
    // Otherwise remaining inertia would move the content on from the place shown.
    StopMovement();
    const Vector3 at = content->position();
    content->SetPosition({at.x + shift.x, at.y + shift.y, at.z});
}

}  // namespace Engine
