#pragma once
#include <string>

namespace TuvoCore {

// The calls towards the native iOS host app. On iOS the home and end-session overlays are
// drawn by the host, so they only report here; anywhere else a call is a missing platform
// guard and is logged as an error.
class IOSTuvoAPI {
public:
    static constexpr const char* kWrongPlatformError = "Current platform is not IOS!";
    static constexpr const char* kHomeOpenEvent = "OnHomeLayerOpen";
    static constexpr const char* kHomeCloseEvent = "OnHomeLayerClose";
    static constexpr const char* kEndSessionOpenEvent = "OnSnapshotLayerOpen";
    static constexpr const char* kEndSessionCloseEvent = "OnSnapshotLayerClose";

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
