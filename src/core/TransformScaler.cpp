/*
 * Sets the object's scale from the screen class: Awake first writes the orientation's base scale,
 * then multiplies the extra factor in.
 */
#include "core/TransformScaler.h"

#include "engine/scene/RectTransform.h"

namespace TuvoCore {

void TransformScaler::Awake() {
    const ScreenClass screenClass = ScreenShape::Current();
    if (ScreenShape::IsLandscapeClass(screenClass))
        SetScale(scaleDefaultLandscape);
    else if (ScreenShape::IsPortraitClass(screenClass))
        SetScale(scaleDefaultPortrait);
    else
        return;
    // Has to follow SetScale, which overwrites the scale. A base of 1 and a wide factor of 0.9
    // give 0.9; with a base of 0 the object's own scale is multiplied instead.
    MultiplyScale(ExtraFactor(screenClass));
}

float TransformScaler::ExtraFactor(ScreenClass screenClass) const {
    switch (screenClass) {
        case ScreenClass::VeryWide: return scaleVeryWide;
        case ScreenClass::Wide: return scaleWide;
        case ScreenClass::VeryTall: return scaleVeryTall;
        case ScreenClass::Tall: return scaleTall;
        default: return 0;
    }
}

void TransformScaler::SetScale(float factor) const {
    if (factor <= 0) return;
    transform()->localScale = {factor, factor, factor};
}

void TransformScaler::MultiplyScale(float factor) const {
    if (factor <= 0) return;
    transform()->localScale = transform()->localScale * factor;
}

}  // namespace TuvoCore
