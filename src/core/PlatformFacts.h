#pragma once
#include <cstdint>

namespace TuvoCore {

// What the game knows of the device it runs on: the platform it behaves as and the class of its
// screen.
class PlatformFacts {
public:
    enum class EditorForcePlatformType : int32_t { None = 0, Android = 1, IOS = 2 };

    static constexpr const char* EDITOR_FORCE_PLATFORM_KEY = "TuvoCore_EditorForcePlatform";
    // The platform an editor run is told to behave as; this build is never an editor run.
    static EditorForcePlatformType editorForcePlatform_;

    // The desktop takes the Android paths unless told it is an iPhone.
    static bool IsAndroid();
    static bool IsIOS();
    static bool IsEditor() { return false; }

    static void SetForcePlatformForNextPlayMode(EditorForcePlatformType type);
    static void LoadEditorForcePlatformIfNeeded();

    static bool IsPortrait();
    static bool IsLandscape();
    static float GetScreenAspectRatio();
    static bool IsVeryTallScreen();
    static bool IsTallScreen();
    static bool IsWideScreen();
    static bool IsVeryWideScreen();

private:
    static const char* PlatformName(EditorForcePlatformType type);
};

}  // namespace TuvoCore
