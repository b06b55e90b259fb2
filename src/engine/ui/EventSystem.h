#pragma once
#include <vector>

#include "engine/base/Math.h"
#include "engine/ui/GraphicRaycaster.h"

namespace Engine {

struct PointerEventData;

// Turns pointer downs, moves and ups into UI events. A press goes to the nearest down handler
// up the hierarchy from the front-most hit; the drag goes to the nearest drag handler up from
// the hit (so a scroll view above a button takes a drag that starts on the button) once the
// pointer has moved `pixelDragThreshold` pixels from where it went down; a release over the
// object that took the press, without a drag, is a click. When another object takes the drag,
// or the pressed object is hidden or destroyed mid-gesture, the pressed object is told
// "cancel" and the dragged one "end drag", so no gesture is left hanging.
class EventSystem {
public:
    // The drag threshold in screen pixels. Unless set, it follows the screen density
    // (10 pixels at 160 dpi and below, more on denser screens) so it is the same finger
    // distance everywhere.
    static int pixelDragThreshold();
    static void SetPixelDragThreshold(int pixels);  // negative = follow the density again

    static std::vector<RaycastResult> RaycastAll(Vector2 screenPoint);
    static void RaycastAll(Vector2 screenPoint, std::vector<RaycastResult>& out);

    // Called by the input system, in the order the input arrived.
    static void PointerDown(int pointerId, Vector2 position);
    static void PointerMove(int pointerId, Vector2 position);
    static void PointerUp(int pointerId, Vector2 position);
    // Ends a gesture without a release (the window lost the pointer).
    static void CancelPointer(int pointerId);
    static void CancelAll();
    // Ends gestures whose handlers were hidden or are about to be destroyed.
    static void CheckGestures();

    // The state of a pointer with a gesture (or the hovering mouse), or none.
    static const PointerEventData* GetPointer(int pointerId);
    // Whether the pointer is over any UI graphic that takes raycasts.
    static bool IsPointerOverGameObject(int pointerId = -1);
    static void Reset();
};

}  // namespace Engine
