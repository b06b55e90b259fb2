/*
 * Answers each question afresh from the engine's current platform and screen size and stores
 * nothing, so a resized or turned screen shows in the next call.
 */
#include "core/PlatformFacts.h"

#include <string>

#include "core/Constants.h"
#include "engine/base/Log.h"
#include "engine/base/Screen.h"
#include "engine/data/PlayerPrefs.h"
#include "engine/scene/Application.h"

namespace TuvoCore {

bool PlatformFacts::IsAndroid() { return Engine::Application::platform() != Engine::RuntimePlatform::IPhonePlayer; }

bool PlatformFacts::IsIOS() { return Engine::Application::platform() == Engine::RuntimePlatform::IPhonePlayer; }

// A square screen is neither portrait nor landscape.
bool PlatformFacts::IsPortrait() { return Engine::Screen::width() < Engine::Screen::height(); }

bool PlatformFacts::IsLandscape() { return Engine::Screen::height() < Engine::Screen::width(); }

float PlatformFacts::GetScreenAspectRatio() {
    // Without the casts the integer division would give 0 for 1080 by 1920 instead of 0.5625.
    return static_cast<float>(Engine::Screen::width()) / static_cast<float>(Engine::Screen::height());
}

// The classes overlap: 1080 by 2400 gives 0.45, which is both very tall and tall.
bool PlatformFacts::IsVeryTallScreen() { return GetScreenAspectRatio() <= Constants::AspectRatios::kVeryTallScreen; }

bool PlatformFacts::IsTallScreen() { return GetScreenAspectRatio() <= Constants::AspectRatios::kTallScreen; }

bool PlatformFacts::IsWideScreen() { return GetScreenAspectRatio() >= Constants::AspectRatios::kWideScreen; }

bool PlatformFacts::IsVeryWideScreen() { return GetScreenAspectRatio() >= Constants::AspectRatios::kVeryWideScreen; }

}  // namespace TuvoCore
