#pragma once
#include <string>

namespace TuvoCore {

// The calls towards the native iOS host app. On iOS the home and end-session overlays are
// drawn by the host, so they only report here; anywhere else a call is a missing platform
// guard and is logged as an error.
class IOSTuvoAPI {
public:
    static constexpr const char* WRONG_PLATFORM_ERROR = "Current platform is not IOS!";
    static constexpr const char* HOME_OPEN_EVENT = "OnHomeLayerOpen";
    static constexpr const char* HOME_CLOSE_EVENT = "OnHomeLayerClose";
    static constexpr const char* END_SESSION_OPEN_EVENT = "OnSnapshotLayerOpen";
    static constexpr const char* END_SESSION_CLOSE_EVENT = "OnSnapshotLayerClose";

    static void EventHappened(const std::string& name);
    static void OnHomeOpen();
    static void OnHomeClose();
    static void OnEndSessionOpen();
    static void OnEndSessionClose();
    static void ShowHUD();
    static void HideHUD();
    // The device's country code from the host; empty anywhere else.
    static std::string GetCountryCode();
    static void LogWrongPlatformError();

private:
    // False (after logging why) when the call must not reach the host.
    static bool MayCallHost();
};

}  // namespace TuvoCore
