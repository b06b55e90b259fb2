/*
 * Sorts the screen into one class with the PlatformFacts tests, and the main camera into a
 * thinness by its aspect. The two answers come from different sources, so they need not agree.
 * Nothing is stored here, so a caller that wants to follow a resize has to ask again.
 */
#include "core/ScreenShape.h"

#include "core/Constants.h"
#include "core/PlatformFacts.h"
#include "engine/os/DeviceInfo.h"

namespace TuvoCore {

ScreenClass ScreenShape::Current() {
    if (PlatformFacts::IsLandscape()) {
        if (PlatformFacts::IsVeryWideScreen()) return ScreenClass::VeryWide;
        if (PlatformFacts::IsWideScreen()) return ScreenClass::Wide;
        return ScreenClass::Landscape;
    }
    if (PlatformFacts::IsPortrait()) {
        if (PlatformFacts::IsVeryTallScreen()) return ScreenClass::VeryTall;
        if (PlatformFacts::IsTallScreen()) return ScreenClass::Tall;
        return ScreenClass::Portrait;
    }
    return ScreenClass::None;
}

bool ScreenShape::IsLandscapeClass(ScreenClass screenClass) {
    return screenClass == ScreenClass::Landscape || screenClass == ScreenClass::Wide ||
           screenClass == ScreenClass::VeryWide;
}

bool ScreenShape::IsPortraitClass(ScreenClass screenClass) {
    return screenClass == ScreenClass::Portrait || screenClass == ScreenClass::Tall ||
           screenClass == ScreenClass::VeryTall;
}

CameraThinness ScreenShape::MainCameraThinness() { return ThinnessOf(Engine::DeviceInfo::CameraAspect()); }

// The first test is a negated comparison so that NaN, too, ends as None.
CameraThinness ScreenShape::ThinnessOf(float aspect) {
    // No camera shape known yet (a window of zero height): nothing is thin.
    if (!(aspect > 0.0f)) return CameraThinness::None;
    // The smaller limit goes first, since a very thin aspect passes both tests. With limits of 0.5
    // and 0.625, 0.5625 (9:16) is Thin and 0.75 is None.
    if (aspect <= Constants::AspectRatios::kVeryTallScreen) return CameraThinness::VeryThin;
    if (aspect <= Constants::AspectRatios::kTallScreen) return CameraThinness::Thin;
    return CameraThinness::None;
}

}  // namespace TuvoCore
