#pragma once
#include <array>

#include "engine/base/Math.h"
#include "engine/scene/Component.h"

namespace Engine {

// Position, rotation and scale of an object, and its rectangle relative to its parent's
// rectangle through anchors and a pivot. World space is screen pixels, origin bottom left,
// y up. The local position is the anchor reference point plus the anchored position.
class RectTransform : public Component {
public:
    RectTransform();

    Vector2 anchorMin{0.5f, 0.5f};
    Vector2 anchorMax{0.5f, 0.5f};
    Vector2 pivot{0.5f, 0.5f};
    Vector2 anchoredPosition{0, 0};
    Vector2 sizeDelta{100, 100};
    Vector3 localScale{1, 1, 1};
    Vector3 localEulerAngles{0, 0, 0};
    float localZ = 0;

    // The rectangle in this object's own space (the pivot at the origin).
    Rect rect() const;
    Vector2 size() const { return rect().size(); }

    Vector3 localPosition() const;
    void SetLocalPosition(Vector3 p);
    Vector3 position() const;
    void SetPosition(Vector3 worldPosition);
    Vector3 lossyScale() const;
    float worldRotationZ() const;

    Affine2 LocalMatrix() const;
    Affine2 LocalToWorld() const;
    Affine2 WorldToLocal() const { return LocalToWorld().Inverse(); }
    Vector3 TransformPoint(Vector3 local) const;
    Vector3 InverseTransformPoint(Vector3 world) const;
    // Bottom left, top left, top right, bottom right.
    std::array<Vector3, 4> GetWorldCorners() const;
    // The axis-aligned bounds of the world corners.
    Rect WorldRect() const;

    Vector2 offsetMin() const;
    Vector2 offsetMax() const;
    void SetOffsetMin(Vector2 v);
    void SetOffsetMax(Vector2 v);
    void SetSizeWithCurrentAnchors(int axis, float size);
    // Anchors and offsets that fill the parent.
    void Stretch();
    // Anchors, pivot and position in one call (point anchors).
    void Place(Vector2 anchor, Vector2 pivotPoint, Vector2 position, Vector2 size);

    RectTransform* parentRect() const;
    Rect ParentRect() const;

    // Hierarchy shortcuts.
    void SetParent(RectTransform* parent, bool worldPositionStays = true);
    int childCount() const;
    RectTransform* GetChild(int index) const;
    RectTransform* Find(const std::string& path) const;
};

}  // namespace Engine
