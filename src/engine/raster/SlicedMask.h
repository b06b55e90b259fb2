#pragma once
#include "engine/base/Math.h"
#include "engine/raster/Sprite.h"

namespace Engine {

// Shapes a picture by the alpha of a sliced mask laid over the same rectangle: the mask is
// sliced to `drawSize` (local units, with `border` its sliced frame in those units, as
// Image::SlicedBorder gives it) and each of the picture's pixels keeps its alpha times the
// mask's there. Done once on the pixels, so it draws alike on every renderer at no cost per
// frame.
class SlicedMask {
public:
    // A new sprite with the picture's rectangle, pivot and density; the picture itself when
    // either has no readable pixels or the size is empty.
    static SpritePtr Apply(const SpritePtr& picture, const Sprite& mask, Vector2 drawSize, const SpriteBorder& border);
};

}  // namespace Engine
