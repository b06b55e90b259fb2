/*
 * Multiplies the object's own scale and position by the factors for a thin camera.
 */
#include "core/TallScreenScaler.h"

#include "core/ScreenShape.h"

namespace TuvoCore {

void TallScreenScaler::Awake() {
    ownRect = transform();
    switch (ScreenShape::MainCameraThinness()) {
        case CameraThinness::VeryThin: Shrink(scaleVeryThin); break;
        case CameraThinness::Thin: Shrink(scaleThin); break;
        case CameraThinness::None: break;
    }
}

void TallScreenScaler::Shrink(float scale) const {
    // At the default factors a very thin camera takes position 100 to 94 and scale 1 to 0.84.
    if (changeAnchoredPosition) ownRect->anchoredPosition = ownRect->anchoredPosition * scaleThin;
    ownRect->localScale = ownRect->localScale * scale;
}

}  // namespace TuvoCore
