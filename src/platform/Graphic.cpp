#include "platform/Graphic.h"

#include "platform/RectTransform.h"

namespace Engine {

Graphic::Graphic() { wantsUpdate_ = false; }

// The canvas lookup, canvas groups and raycast filters live with the UI components; these are
// the plain defaults until those exist.
Canvas* Graphic::canvas() const { return nullptr; }

float Graphic::InheritedAlpha() const { return color.a; }

bool Graphic::Raycast(Vector2 screenPoint) const {
    return transform()->WorldRect().Contains(screenPoint);
}

}  // namespace Engine
