#pragma once
#include "engine/base/Math.h"
#include "engine/scene/Component.h"

namespace Engine {

// A rectangle that takes part in trigger contacts. Its rectangle is the object's own
// rectangle, or `size` around `offset` in the object's local space (pivot at the origin);
// contacts compare the world-space bounds. The tag is the object's tag.
class Collider2D : public Component {
public:
    Collider2D();
    ~Collider2D() override;

    bool useRectTransformRect = true;
    Vector2 size{100, 100};
    Vector2 offset{0, 0};
    bool isTrigger = true;

    Rect LocalRect() const;
    // Axis-aligned bounds in world space (screen pixels).
    Rect WorldBounds() const;

    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace Engine
