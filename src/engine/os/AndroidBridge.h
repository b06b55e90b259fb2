#pragma once
#include <functional>
#include <string>
#include <vector>

#include "engine/os/ProcessRunner.h"

namespace Engine {

// One recorded request to the system, for tests and diagnostics.
struct AndroidCall {
    std::string name;  // "StartViewIntent", "IsPackageInstalled", ...
    std::vector<std::string> args;
    bool ok = false;
    std::string result;  // error text, handler, or answer
};

struct AndroidLocale {
    std::string language;  // "he"; empty when the environment names none ("C", "POSIX")
    std::string country;   // "IL"
};

// How the bridge reaches the desktop; tests swap in a scripted one so no process starts.
struct AndroidSystemRunner {
    std::function<ProcessOutput(const std::vector<std::string>&)> capture;
    std::function<bool(const std::vector<std::string>&, std::string*)> launch;
    std::function<bool(const std::string&)> isOnPath;
};

// The Android system calls the game makes, served by the desktop: view intents open a URI
// with the desktop's handler for its scheme and fail when there is none (so the callers'
// fallbacks run); packages are freedesktop applications with the same reverse-DNS IDs.
class AndroidBridge {
public:
    static constexpr int kSdkInt = 33;

    // Error text in the system's words when no handler exists for the URI's scheme.
    static bool StartViewIntent(const std::string& uri, std::string* error = nullptr);
    static bool IsPackageInstalled(const std::string& packageId);
    static bool LaunchPackage(const std::string& packageId, std::string* error = nullptr);
    static AndroidLocale GetLocale();
    static int SdkInt();
    // Yes/no through the system dialog; onChoice(true) for the positive button only.
    static void ShowAlertDialog(const std::string& title, const std::string& message, const std::string& yesText,
                                const std::string& noText, const std::function<void(bool positive)>& onChoice);

    static const std::vector<AndroidCall>& Calls();
    static void ClearCalls();

    // Empty members fall back to ProcessRunner.
    static void SetRunner(AndroidSystemRunner runner);

    // Helpers, also used without recording a call.
    static AndroidLocale ParseLocale(const std::string& value);
    static AndroidLocale LocaleFromEnvironment();
    static bool IsValidPackageId(const std::string& packageId);
    // The desktop file that makes `packageId` installed, or empty (absent, or Hidden=true).
    static std::string FindDesktopFile(const std::string& packageId);
    // Splits a desktop file's Exec value into arguments and drops its field codes.
    static std::vector<std::string> SplitExec(const std::string& exec);
};

}  // namespace Engine
