#pragma once
#include "engine/raster/Material.h"
#include "engine/raster/Sprite.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/ILayoutElement.h"

namespace Engine {

// A sprite drawn in the object's rectangle, tinted by the colour. Without a sprite it draws a
// plain rectangle of the colour.
class Image : public Graphic, public ILayoutElement {
public:
    enum class Type { Simple, Sliced, Tiled, Filled };
    enum class FillMethod { Horizontal, Vertical, Radial90, Radial180, Radial360 };
    // Fill origins: Horizontal 0 = left, 1 = right; Vertical 0 = bottom, 1 = top.

    SpritePtr sprite;
    Type type = Type::Simple;
    FillMethod fillMethod = FillMethod::Radial360;
    int fillOrigin = 0;
    bool fillClockwise = true;
    // Keep the sprite's aspect inside the rectangle (centred on the pivot's free axis).
    bool preserveAspect = false;
    // None = the default look.
    MaterialPtr material;

    float fillAmount() const { return fillAmount_; }
    void SetFillAmount(float amount);

    // Sizes the rectangle to the sprite's pixels at the canvas density (point anchors).
    void SetNativeSize();
    // The part of the rectangle (local space) that the sprite covers, after preserveAspect.
    Rect DrawRect() const;
    // Sliced: the sprite's border in local units at the canvas density, shrunk evenly where the
    // rectangle is too small for both sides; all zero when the image does not draw sliced.
    SpriteBorder SlicedBorder(const Rect& local) const;

    float preferredWidth() const override;
    float preferredHeight() const override;

private:
    float PixelsPerUnitScale() const;
    float fillAmount_ = 1.f;
};

}  // namespace Engine
