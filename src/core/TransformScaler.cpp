#include "core/TransformScaler.h"

#include "engine/core/RectTransform.h"

namespace TuvoCore {

void TransformScaler::Awake() {
    const ScreenClass screenClass = ScreenShape::Current();
    if (ScreenShape::IsLandscapeClass(screenClass)) SetScale(_scaleDefaultLandscape);
    else if (ScreenShape::IsPortraitClass(screenClass)) SetScale(_scaleDefaultPortrait);
    else return;
    MultiplyScale(ExtraFactor(screenClass));
}

float TransformScaler::ExtraFactor(ScreenClass screenClass) const {
    switch (screenClass) {
        case ScreenClass::VeryWide: return _scaleVeryWide;
        case ScreenClass::Wide: return _scaleWide;
        case ScreenClass::VeryTall: return _scaleVeryTall;
        case ScreenClass::Tall: return _scaleTall;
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
