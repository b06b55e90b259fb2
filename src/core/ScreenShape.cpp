#include "core/ScreenShape.h"

#include "core/Constants.h"
#include "core/PlatformFacts.h"
#include "engine/os/DeviceInfo.h"

namespace TuvoCore {

ScreenClass ScreenShape::Current() {
    if (Utils::IsLandscape()) {
        if (Utils::IsVeryWideScreen()) return ScreenClass::VeryWide;
        if (Utils::IsWideScreen()) return ScreenClass::Wide;
        return ScreenClass::Landscape;
    }
    if (Utils::IsPortrait()) {
        if (Utils::IsVeryTallScreen()) return ScreenClass::VeryTall;
        if (Utils::IsTallScreen()) return ScreenClass::Tall;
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

CameraThinness ScreenShape::ThinnessOf(float aspect) {
    // No camera shape known yet (a window of zero height): nothing is thin.
    if (!(aspect > 0.0f)) return CameraThinness::None;
    if (aspect <= Constants::AspectRatios::VERY_TALL_SCREEN) return CameraThinness::VeryThin;
    if (aspect <= Constants::AspectRatios::TALL_SCREEN) return CameraThinness::Thin;
    return CameraThinness::None;
}

}  // namespace TuvoCore
