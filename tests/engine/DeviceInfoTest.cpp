/*
 * Checks the device facade: the number given to a language, screen size and camera aspect,
 * application notices and the data folder. The language is tested twice, first from plain ISO
 * codes and then through the locale variables of the environment. Tests that depend on the
 * environment or the home folder hold a TempHome, and a changed camera aspect or identity is set
 * back before the test ends.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "engine/os/AppPaths.h"
#include "engine/os/DeviceInfo.h"
#include "support/EngineFixture.h"
#include "support/TempHome.h"

using Engine::DeviceInfo;
using TestSupport::TempHome;

namespace {

// The façades under test reach the state of an engine context.
class DeviceInfoTest : public EngineFixture {};

TEST_F(DeviceInfoTest, LanguageNumbersFromIsoCodes) {
    struct Case {
        const char* language;
        const char* country;
        int number;
    };
    // The older codes iw and in give the same numbers as he and id. For zh the country decides: CN
    // and SG give 40, TW and HK 41, no country 6. Unlisted, empty and upper-case codes all end at
    // 42, so matching is case-sensitive.
    const Case cases[] = {
        {"af", "", 0},    {"ar", "EG", 1},  {"en", "US", 10}, {"en", "", 10},   {"el", "GR", 16}, {"he", "IL", 17},
        {"iw", "IL", 17}, {"fr", "CA", 14}, {"de", "DE", 15}, {"id", "ID", 20}, {"in", "ID", 20}, {"nb", "NO", 26},
        {"nn", "NO", 26}, {"pt", "BR", 28}, {"ru", "RU", 30}, {"hr", "HR", 31}, {"sr", "RS", 31}, {"es", "MX", 34},
        {"th", "TH", 36}, {"uk", "UA", 38}, {"vi", "VN", 39}, {"zh", "CN", 40}, {"zh", "SG", 40}, {"zh", "TW", 41},
        {"zh", "HK", 41}, {"zh", "", 6},    {"ja", "JP", 22}, {"ko", "KR", 23}, {"sw", "KE", 42}, {"", "", 42},
        {"EN", "US", 42},
    };
    for (const auto& c : cases)
        EXPECT_EQ(DeviceInfo::SystemLanguageOf(c.language, c.country), c.number) << c.language << "_" << c.country;
}

TEST_F(DeviceInfoTest, SystemLanguageFollowsTheLocale) {
    TempHome home;
    // LC_ALL outranks LC_MESSAGES, which outranks LANG. Both are cleared first, or the machine's
    // own values would hide LANG; each later step then sets a stronger variable that must win over
    // those before.
    home.SetEnv("LC_ALL", std::nullopt);
    home.SetEnv("LC_MESSAGES", std::nullopt);
    home.SetEnv("LANG", std::string("he_IL.UTF-8"));
    EXPECT_EQ(DeviceInfo::SystemLanguage(), 17);
    home.SetEnv("LC_MESSAGES", std::string("zh_TW.UTF-8"));
    EXPECT_EQ(DeviceInfo::SystemLanguage(), 41);
    home.SetEnv("LC_ALL", std::string("C"));
    EXPECT_EQ(DeviceInfo::SystemLanguage(), 42);
}

TEST_F(DeviceInfoTest, ScreenAndCameraAspect) {
    // An aspect of zero means none is set, so the screen's is used: 1080 / 1920 = 0.5625.
    DeviceInfo::SetCameraAspect(0.0f);
    DeviceInfo::SetScreenSize(1080, 1920);
    EXPECT_EQ(DeviceInfo::ScreenWidth(), 1080);
    EXPECT_EQ(DeviceInfo::ScreenHeight(), 1920);
    EXPECT_FLOAT_EQ(DeviceInfo::CameraAspect(), 0.5625f);
    DeviceInfo::SetCameraAspect(1.5f);
    EXPECT_FLOAT_EQ(DeviceInfo::CameraAspect(), 1.5f);
    DeviceInfo::SetCameraAspect(0.0f);
}

TEST_F(DeviceInfoTest, NoticesReachEverySubscriber) {
    std::vector<std::string> heard;
    auto low = DeviceInfo::OnLowMemory().Add([&] { heard.push_back("low"); });
    auto pause = DeviceInfo::OnPause().Add([&](bool p) { heard.push_back(p ? "pause" : "resume"); });
    auto focus = DeviceInfo::OnFocus().Add([&](bool f) { heard.push_back(f ? "focus" : "blur"); });
    auto quit = DeviceInfo::OnQuit().Add([&] { heard.push_back("quit"); });
    DeviceInfo::RaiseLowMemory();
    DeviceInfo::RaisePause(true);
    DeviceInfo::RaisePause(false);
    DeviceInfo::RaiseFocus(false);
    DeviceInfo::RaiseQuit();
    EXPECT_EQ(heard, (std::vector<std::string>{"low", "pause", "resume", "blur", "quit"}));
    // Each event takes back the handle its own Add returned. The RaiseQuit that follows must then
    // add no sixth entry.
    DeviceInfo::OnLowMemory().Remove(low);
    DeviceInfo::OnPause().Remove(pause);
    DeviceInfo::OnFocus().Remove(focus);
    DeviceInfo::OnQuit().Remove(quit);
    DeviceInfo::RaiseQuit();
    EXPECT_EQ(heard.size(), 5u);
}

TEST_F(DeviceInfoTest, PersistentDataPathIsTheDataFolder) {
    TempHome home;
    Engine::AppPaths::SetIdentity("Tuvo", "Tuvo Dress Up");
    EXPECT_EQ(DeviceInfo::PersistentDataPath(), home.Path(".local/share/Tuvo/Tuvo Dress Up"));
    Engine::AppPaths::SetIdentity("", "");
}

}  // namespace
