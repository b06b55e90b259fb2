#pragma once
#include <vector>

#include "engine/base/Math.h"

namespace Engine {

class Canvas;
class GameObject;
class Graphic;

// One graphic under a screen point.
struct RaycastResult {
    GameObject* gameObject = nullptr;
    Graphic* graphic = nullptr;
    Canvas* canvas = nullptr;
    int sortingOrder = 0;
    int depth = 0;  // place in the draw order (higher = drawn later)
    Vector2 screenPosition;
};

// UI raycasts against every canvas: a graphic counts when it is active and enabled, a raycast
// target, under an enabled canvas, inside every mask above it, and accepted by the raycast
// filters on and above it (canvas groups that do not block raycasts count as filters).
class GraphicRaycaster {
public:
    // Every hit, front-most first (the reverse of the draw order).
    static std::vector<RaycastResult> RaycastAll(Vector2 screenPoint);
    static void RaycastAll(Vector2 screenPoint, std::vector<RaycastResult>& out);
};

}  // namespace Engine
