/*
 * Keeps the window size, camera shape and app events in one state slot, and turns the
 * environment's locale into a language number. The setters and the Raise functions write to that
 * state or signal through it; the getters read it, and the event accessors return the same objects
 * that the Raise functions use. Language lookup goes from AndroidBridge's parsed locale through a
 * table, with a second step for Chinese.
 */
#include "engine/os/DeviceInfo.h"

#include <map>

#include "engine/base/StateSlot.h"
#include "engine/os/AndroidBridge.h"
#include "engine/os/AppPaths.h"
#include "engine/os/OsStates.h"

namespace Engine {

namespace {

struct Screen {
    int width = 0;
    int height = 0;
    float cameraAspect = 0.0f;  // 0: follow the screen
    Event<> lowMemory;
    Event<bool> pause, focus;
    Event<> quit;
};

StateSlot<Screen> slot{"DeviceInfo"};

Screen& S() { return slot.Get(); }

// Old and alternative codes that devices still report map with the current ones.
const std::map<std::string, int>& LanguageNumbers() {
    // These numbers end up in stored preferences, so changing one would change what a saved value
    // means.
    static const std::map<std::string, int> numbers = {
        {"af", 0},  {"ar", 1},  {"eu", 2},  {"be", 3},  {"bg", 4},  {"ca", 5},  {"zh", 6},  {"cs", 7},
        {"da", 8},  {"nl", 9},  {"en", 10}, {"et", 11}, {"fo", 12}, {"fi", 13}, {"fr", 14}, {"de", 15},
        {"el", 16}, {"he", 17}, {"iw", 17}, {"hu", 18}, {"is", 19}, {"id", 20}, {"in", 20}, {"it", 21},
        {"ja", 22}, {"ko", 23}, {"lv", 24}, {"lt", 25}, {"no", 26}, {"nb", 26}, {"nn", 26}, {"pl", 27},
        {"pt", 28}, {"ro", 29}, {"mo", 29}, {"ru", 30}, {"sh", 31}, {"sr", 31}, {"hr", 31}, {"bs", 31},
        {"sk", 32}, {"sl", 33}, {"es", 34}, {"sv", 35}, {"th", 36}, {"tr", 37}, {"uk", 38}, {"vi", 39},
    };
    return numbers;
}

constexpr int kChineseSimplified = 40;
constexpr int kChineseTraditional = 41;

}  // namespace

std::unique_ptr<OwnedState> OsStates::NewDeviceScreen() { return slot.Fill(); }

int DeviceInfo::SystemLanguage() {
    // LocaleFromEnvironment, unlike GetLocale, adds nothing to the bridge's call log.
    const AndroidLocale locale = AndroidBridge::LocaleFromEnvironment();
    return SystemLanguageOf(locale.language, locale.country);
}

int DeviceInfo::SystemLanguageOf(const std::string& language, const std::string& country) {
    auto it = LanguageNumbers().find(language);
    if (it == LanguageNumbers().end()) return kUnknownLanguage;
    // Chinese is split by country: "zh" with "TW" gives 41, and without one of the countries below
    // it keeps 6 from the table.
    if (language == "zh") {
        if (country == "CN" || country == "SG") return kChineseSimplified;
        if (country == "TW" || country == "HK" || country == "MO") return kChineseTraditional;
    }
    return it->second;
}

void DeviceInfo::SetScreenSize(int width, int height) {
    S().width = width;
    S().height = height;
}

int DeviceInfo::ScreenWidth() { return S().width; }
int DeviceInfo::ScreenHeight() { return S().height; }
void DeviceInfo::SetCameraAspect(float aspect) { S().cameraAspect = aspect; }

float DeviceInfo::CameraAspect() {
    if (S().cameraAspect > 0.0f) return S().cameraAspect;
    // 1920 by 1080 gives about 1.78; a height of 0, as before the first SetScreenSize, gives 0
    // instead of a division by zero.
    return S().height > 0 ? static_cast<float>(S().width) / static_cast<float>(S().height) : 0.0f;
}

std::string DeviceInfo::PersistentDataPath() { return AppPaths::DataDir(); }

Event<>& DeviceInfo::OnLowMemory() { return S().lowMemory; }
Event<bool>& DeviceInfo::OnPause() { return S().pause; }
Event<bool>& DeviceInfo::OnFocus() { return S().focus; }
Event<>& DeviceInfo::OnQuit() { return S().quit; }

void DeviceInfo::RaiseLowMemory() { OnLowMemory().Raise(); }
void DeviceInfo::RaisePause(bool paused) { OnPause().Raise(paused); }
void DeviceInfo::RaiseFocus(bool focused) { OnFocus().Raise(focused); }
void DeviceInfo::RaiseQuit() { OnQuit().Raise(); }

}  // namespace Engine
