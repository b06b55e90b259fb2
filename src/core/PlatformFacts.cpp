#include "core/PlatformFacts.h"

#include <string>

#include "core/Constants.h"
#include "engine/base/Log.h"
#include "engine/base/Screen.h"
#include "engine/core/Application.h"
#include "engine/data/PlayerPrefs.h"

namespace TuvoCore {

PlatformFacts::EditorForcePlatformType PlatformFacts::editorForcePlatform_ =
    PlatformFacts::EditorForcePlatformType::None;

bool PlatformFacts::IsAndroid() { return Engine::Application::platform() != Engine::RuntimePlatform::IPhonePlayer; }

bool PlatformFacts::IsIOS() { return Engine::Application::platform() == Engine::RuntimePlatform::IPhonePlayer; }

const char* PlatformFacts::PlatformName(EditorForcePlatformType type) {
    switch (type) {
        case EditorForcePlatformType::Android: return "Android";
        case EditorForcePlatformType::IOS: return "IOS";
        default: return "None";
    }
}

void PlatformFacts::SetForcePlatformForNextPlayMode(EditorForcePlatformType type) {
    Engine::PlayerPrefs::SetInt(EDITOR_FORCE_PLATFORM_KEY, static_cast<int>(type));
    Engine::Log::Info(std::string(PlatformName(type)) + " behaviour will be forced in the next editor run");
}

void PlatformFacts::LoadEditorForcePlatformIfNeeded() {
    if (!Engine::PlayerPrefs::HasKey(EDITOR_FORCE_PLATFORM_KEY)) return;
    editorForcePlatform_ = static_cast<EditorForcePlatformType>(Engine::PlayerPrefs::GetInt(EDITOR_FORCE_PLATFORM_KEY));
    Engine::Log::Warning(std::string("Forcing ") + PlatformName(editorForcePlatform_) + " behaviour in editor!");
    Engine::PlayerPrefs::DeleteKey(EDITOR_FORCE_PLATFORM_KEY);
}

bool PlatformFacts::IsPortrait() { return Engine::Screen::width() < Engine::Screen::height(); }

bool PlatformFacts::IsLandscape() { return Engine::Screen::height() < Engine::Screen::width(); }

float PlatformFacts::GetScreenAspectRatio() {
    return static_cast<float>(Engine::Screen::width()) / static_cast<float>(Engine::Screen::height());
}

bool PlatformFacts::IsVeryTallScreen() { return GetScreenAspectRatio() <= Constants::AspectRatios::VERY_TALL_SCREEN; }

bool PlatformFacts::IsTallScreen() { return GetScreenAspectRatio() <= Constants::AspectRatios::TALL_SCREEN; }

bool PlatformFacts::IsWideScreen() { return GetScreenAspectRatio() >= Constants::AspectRatios::WIDE_SCREEN; }

bool PlatformFacts::IsVeryWideScreen() { return GetScreenAspectRatio() >= Constants::AspectRatios::VERY_WIDE_SCREEN; }

}  // namespace TuvoCore
