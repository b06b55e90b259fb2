#pragma once
#include <vector>

#include "engine/base/Math.h"

namespace Engine {

class Canvas;
class Component;
class GameObject;
class Graphic;

// One thing to draw on a canvas, with the clipping of the masks above it.
struct UiDrawItem {
    Component* component = nullptr;  // the graphic, or a particle system (graphic none)
    Graphic* graphic = nullptr;      // set when the item is a graphic
    Canvas* canvas = nullptr;        // the nearest canvas above (or on) the item
    int sortingOrder = 0;            // the order of the canvas that sorts it
    bool clipped = false;
    Rect clip;  // screen-space clip rectangle when `clipped`
    // The product of the alphas of the enabled canvas groups on it and above it, as far up as
    // one that ignores its parent groups.
    float groupAlpha = 1.f;
    // Its alpha as drawn: a graphic's colour's alpha times groupAlpha.
    float Alpha() const;
};

// The order in which canvases draw: by sorting order, then hierarchy order (a parent before
// its children, siblings in order). The renderer draws the list front to back reversed; UI
// raycasts walk it from the end, so what is drawn on top is hit first.
class UiDrawOrder {
public:
    // Every active, enabled graphic and particle system under an enabled canvas, back to front.
    static std::vector<UiDrawItem> Collect();
    static void CollectInto(std::vector<UiDrawItem>& out);
};

}  // namespace Engine
