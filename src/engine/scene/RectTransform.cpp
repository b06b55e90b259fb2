/*
 * Works out rectangles and world placement from the anchor, pivot, size, rotation and scale
 * fields. No result is cached: rectangles and matrices are computed again through the parent chain
 * on each call, so a changed field shows in the next query and the cost grows with depth. rect()
 * gives the size, LocalMatrix() leads from an object's own space to its parent's, and
 * LocalToWorld() multiplies these steps up to the root. The setters solve the same formulas
 * backwards, mostly for anchoredPosition and sizeDelta.
 */
#include "engine/scene/RectTransform.h"

#include <cmath>

#include "engine/scene/GameObject.h"

namespace Engine {
namespace {
constexpr float kDegToRad = Mathf::kPi / 180.f;
}

RectTransform::RectTransform() { wantsUpdate = false; }

RectTransform* RectTransform::parentRect() const {
    GameObject* p = gameObject() ? gameObject()->parent() : nullptr;
    return p ? p->transform() : nullptr;
}

Rect RectTransform::ParentRect() const {
    RectTransform* p = parentRect();
    return p ? p->rect() : Rect{};
}

Rect RectTransform::rect() const {
    Rect pr = ParentRect();
    // The anchors take a share of the parent's size and sizeDelta is added to it. With a parent
    // 800 wide, anchors at 0.25 and 0.75 and a sizeDelta of 100, the width is 400 + 100 = 500, and
    // a pivot of 0.5 puts x at -250.
    Vector2 size = Vector2::Scale(pr.size(), anchorMax - anchorMin) + sizeDelta;
    return {-pivot.x * size.x, -pivot.y * size.y, size.x, size.y};
}

Vector3 RectTransform::localPosition() const {
    Rect pr = ParentRect();
    // The reference point lies between the anchors at the pivot's fraction; the Lerp with 0 yields
    // just anchorMin. Anchors 0.2 and 0.6 with a pivot of 0.5 give 0.2 + 0.4 * 0.5 = 0.4 of the
    // parent's size.
    Vector2 anchorPoint = Vector2::Lerp(anchorMin, anchorMax, 0) + Vector2::Scale(anchorMax - anchorMin, pivot);
    Vector2 ref = pr.min() + Vector2::Scale(pr.size(), anchorPoint);
    Vector2 p = ref + anchoredPosition;
    return {p.x, p.y, localZ};
}

void RectTransform::SetLocalPosition(Vector3 p) {
    Rect pr = ParentRect();
    // Must stay the same reference point as in localPosition(), or reading back a position just
    // set would give another value.
    Vector2 anchorPoint = anchorMin + Vector2::Scale(anchorMax - anchorMin, pivot);
    Vector2 ref = pr.min() + Vector2::Scale(pr.size(), anchorPoint);
    anchoredPosition = Vector2{p.x, p.y} - ref;
    localZ = p.z;
}

Affine2 RectTransform::LocalMatrix() const {
    Vector3 lp = localPosition();
    float rz = localEulerAngles.z * kDegToRad;
    float cz = std::cos(rz), sz = std::sin(rz);
    // A half turn about y mirrors x, about x mirrors y; other tilts shrink the axis.
    float mx = std::cos(localEulerAngles.y * kDegToRad);
    float my = std::cos(localEulerAngles.x * kDegToRad);
    float sx = localScale.x, sy = localScale.y;
    // M = T * diag(mx, my) * Rz * diag(sx, sy)
    Affine2 m;
    // (a, b) is where the x axis goes and (c, d) where the y axis goes. With y turned by 180
    // degrees, no z rotation and unit scale, mx is -1, so a = -1 and d = 1: a mirror image in x.
    m.a = mx * cz * sx;
    m.b = my * sz * sx;
    m.c = mx * -sz * sy;
    m.d = my * cz * sy;
    m.tx = lp.x;
    m.ty = lp.y;
    return m;
}

Affine2 RectTransform::LocalToWorld() const {
    RectTransform* p = parentRect();
    // The parent's matrix stands on the left, so a point passes through this object's own step
    // first.
    return p ? p->LocalToWorld() * LocalMatrix() : LocalMatrix();
}

Vector3 RectTransform::position() const {
    RectTransform* p = parentRect();
    Vector3 lp = localPosition();
    if (!p) return lp;
    // The local position is already in the parent's space, so the parent's matrix applies, not
    // this object's own. Depth is simply added up, without scale or rotation.
    Vector2 w = p->LocalToWorld().Apply({lp.x, lp.y});
    return {w.x, w.y, p->position().z + lp.z};
}

void RectTransform::SetPosition(Vector3 world) {
    RectTransform* p = parentRect();
    if (!p) {
        SetLocalPosition(world);
        return;
    }
    Vector2 l = p->WorldToLocal().Apply({world.x, world.y});
    SetLocalPosition({l.x, l.y, world.z - p->position().z});
}

Vector3 RectTransform::lossyScale() const {
    Vector3 s = localScale;
    // Multiplies the scales axis by axis and leaves rotations between the levels out of account.
    for (RectTransform* p = parentRect(); p; p = p->parentRect()) s = Vector3::Scale(s, p->localScale);
    return s;
}

float RectTransform::worldRotationZ() const {
    float r = localEulerAngles.z;
    // The sum is not wrapped to one turn: 200 under 200 degrees gives 400.
    for (RectTransform* p = parentRect(); p; p = p->parentRect()) r += p->localEulerAngles.z;
    return r;
}

Vector3 RectTransform::TransformPoint(Vector3 local) const {
    Vector2 w = LocalToWorld().Apply({local.x, local.y});
    return {w.x, w.y, position().z + local.z};
}

Vector3 RectTransform::InverseTransformPoint(Vector3 world) const {
    Vector2 l = WorldToLocal().Apply({world.x, world.y});
    return {l.x, l.y, world.z - position().z};
}

std::array<Vector3, 4> RectTransform::GetWorldCorners() const {
    Rect r = rect();
    Affine2 m = LocalToWorld();
    auto w = [&](float x, float y) {
        Vector2 p = m.Apply({x, y});
        return Vector3{p.x, p.y, 0};
    };
    return {w(r.x, r.y), w(r.x, r.y + r.height), w(r.x + r.width, r.y + r.height), w(r.x + r.width, r.y)};
}

Rect RectTransform::WorldRect() const {
    auto c = GetWorldCorners();
    // Bounds grow from the first corner, so a turned rectangle reports more than its own size: a
    // 100 by 100 square at 45 degrees is about 141 wide.
    float x0 = c[0].x, x1 = c[0].x, y0 = c[0].y, y1 = c[0].y;
    for (const auto& p : c) {
        x0 = std::min(x0, p.x);
        x1 = std::max(x1, p.x);
        y0 = std::min(y0, p.y);
        y1 = std::max(y1, p.y);
    }
    return {x0, y0, x1 - x0, y1 - y0};
}

// Distance of the lower left corner from the lower left anchor. An anchoredPosition of 10, a
// sizeDelta of 100 and a pivot of 0.5 give -40 here and 60 in offsetMax().
Vector2 RectTransform::offsetMin() const { return anchoredPosition - Vector2::Scale(sizeDelta, pivot); }

Vector2 RectTransform::offsetMax() const { return anchoredPosition + Vector2::Scale(sizeDelta, Vector2{1, 1} - pivot); }

void RectTransform::SetOffsetMin(Vector2 v) {
    // The opposite corner is read before any field changes, so it stays in place. Going from -40
    // to -20 with the other side at 60 sets sizeDelta to 80 and anchoredPosition to 20.
    Vector2 max = offsetMax();
    sizeDelta = max - v;
    anchoredPosition = v + Vector2::Scale(sizeDelta, pivot);
}

void RectTransform::SetOffsetMax(Vector2 v) {
    Vector2 min = offsetMin();
    sizeDelta = v - min;
    anchoredPosition = min + Vector2::Scale(sizeDelta, pivot);
}

void RectTransform::SetSizeWithCurrentAnchors(int axis, float size) {
    // Solves rect() for sizeDelta: 300 wanted across anchors that span 400 of the parent gives
    // -100. Any axis other than 0 means height.
    Rect pr = ParentRect();
    if (axis == 0)
        sizeDelta.x = size - pr.width * (anchorMax.x - anchorMin.x);
    else
        sizeDelta.y = size - pr.height * (anchorMax.y - anchorMin.y);
}

void RectTransform::Stretch() {
    anchorMin = {0, 0};
    anchorMax = {1, 1};
    anchoredPosition = {0, 0};
    sizeDelta = {0, 0};
}

void RectTransform::Place(Vector2 anchor, Vector2 pivotPoint, Vector2 position, Vector2 size) {
    // With both anchors on one point the parent's size drops out of rect(), so sizeDelta is the
    // actual size.
    anchorMin = anchorMax = anchor;
    pivot = pivotPoint;
    anchoredPosition = position;
    sizeDelta = size;
}

void RectTransform::SetParent(RectTransform* parent, bool worldPositionStays) {
    gameObject()->SetParent(parent ? parent->gameObject() : nullptr, worldPositionStays);
}

int RectTransform::childCount() const { return gameObject()->childCount(); }

RectTransform* RectTransform::GetChild(int index) const {
    GameObject* c = gameObject()->GetChild(index);
    return c ? c->transform() : nullptr;
}

RectTransform* RectTransform::Find(const std::string& path) const {
    GameObject* c = gameObject()->Find(path);
    return c ? c->transform() : nullptr;
}

}  // namespace Engine
