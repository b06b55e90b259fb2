#pragma once
#include "engine/base/Math.h"
#include "engine/scene/Component.h"

namespace Engine {

class Canvas;

// Base of everything drawn on a canvas (images, texts): a colour with alpha and whether UI
// raycasts can hit it.
class Graphic : public Component {
public:
    Graphic();

    Color color = Color::White();
    bool raycastTarget = true;

    // The canvas this graphic draws on (the nearest one up the hierarchy), or none.
    Canvas* canvas() const;
    // Whether the raycast counts a hit at `screenPoint` (rectangle test, then filters).
    virtual bool Raycast(Vector2 screenPoint) const;
};

}  // namespace Engine
