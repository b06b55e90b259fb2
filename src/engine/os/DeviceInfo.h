#pragma once
#include <string>

#include "engine/base/Event.h"

namespace Engine {

// Facts about the device that the game reads, and the app notices the runner raises from
// SDL's window and app events.
class DeviceInfo {
public:
    // The system-language numbers stored in the preferences; 42 stands for any other language.
    static constexpr int kUnknownLanguage = 42;

    // From the environment's locale (LC_ALL, LC_MESSAGES, LANG).
    static int SystemLanguage();
    // ISO 639 language ("he", "zh") and ISO 3166 country ("IL", "TW") to the number.
    static int SystemLanguageOf(const std::string& language, const std::string& country);

    // Set by the runner whenever the window changes.
    static void SetScreenSize(int width, int height);
    static int ScreenWidth();
    static int ScreenHeight();
    static void SetCameraAspect(float aspect);
    // Width over height of the main camera; follows the screen until set.
    static float CameraAspect();

    static std::string PersistentDataPath();

    static Event<> OnLowMemory;
    static Event<bool> OnPause;  // true when the app goes to the background
    static Event<bool> OnFocus;  // true when the window gains focus
    static Event<> OnQuit;

    static void RaiseLowMemory();
    static void RaisePause(bool paused);
    static void RaiseFocus(bool focused);
    static void RaiseQuit();
};

}  // namespace Engine
