#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "core/PlatformFacts.h"
#include "core/SettingsManager.h"
#include "engine/base/Log.h"
#include "engine/base/Screen.h"
#include "engine/base/Time.h"
#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/data/PlayerPrefs.h"
#include "engine/os/AndroidBridge.h"
#include "engine/os/AppPaths.h"
#include "support/EngineFixture.h"
#include "support/TempHome.h"

using namespace Engine;
using TuvoCore::GameExtraSettings;
using TuvoCore::GameSettings;
using TuvoCore::SettingsManager;
using TuvoCore::Utils;

namespace {

struct ScreenCase {
    int width, height;
    bool portrait, landscape, veryTall, tall, wide, veryWide;
};

const ScreenCase kScreens[] = {
    {1600, 1000, false, true, false, false, true, false},   // exactly 1.6
    {2000, 1000, false, true, false, false, true, true},    // exactly 2.0
    {1000, 1600, true, false, false, true, false, false},   // exactly 0.625
    {1000, 2000, true, false, true, true, false, false},    // exactly 0.5
    {1920, 1080, false, true, false, false, true, false},
    {1080, 1920, true, false, false, true, false, false},
    {2340, 1080, false, true, false, false, true, true},
    {1080, 2340, true, false, true, true, false, false},
    {1000, 1000, false, false, false, false, false, false},
    {1599, 1000, false, true, false, false, false, false},  // just under wide
    {1001, 1600, true, false, false, false, false, false},  // just over tall
};

TEST(UtilsScreenTest, ClassifiesEveryScreenShape) {
    for (const auto& c : kScreens) {
        Screen::SetSize(c.width, c.height);
        SCOPED_TRACE(std::to_string(c.width) + "x" + std::to_string(c.height));
        EXPECT_EQ(Utils::IsPortrait(), c.portrait);
        EXPECT_EQ(Utils::IsLandscape(), c.landscape);
        EXPECT_EQ(Utils::IsVeryTallScreen(), c.veryTall);
        EXPECT_EQ(Utils::IsTallScreen(), c.tall);
        EXPECT_EQ(Utils::IsWideScreen(), c.wide);
        EXPECT_EQ(Utils::IsVeryWideScreen(), c.veryWide);
    }
    Screen::Reset();
}

TEST(UtilsMd5Test, HashesTheOneByteFormInUpperCase) {
    const std::map<std::string, std::string> cases = {
        {"", "D41D8CD98F00B204E9800998ECF8427E"},
        {"?", "D1457B72C3FB323A2671125AEF3EAB5D"},
        {"\xC3\xA9", "D1457B72C3FB323A2671125AEF3EAB5D"},             // é counts as "?"
        {"\xC3\x9Cn\xC3\xAF", "E45E7660666AC9E9263BB9FB806F5ED8"},     // Ünï as "?n?"
        {"a\xF0\x9F\x98\x80" "b", "5C04ABB6B0CAB26B9DF5BAA55E1A21D7"},  // an emoji is two units: "a??b"
    };
    for (const auto& [input, hash] : cases) EXPECT_EQ(Utils::CalculateMD5Hash(input), hash) << input;
}

// A settings holder of a chosen store kind and a scripted desktop whose scheme handlers decide
// which view intents open.
class UtilsStoreTest : public EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        Log::SetQuiet(true);
        AndroidBridge::ClearCalls();
        AndroidSystemRunner runner;
        runner.capture = [this](const std::vector<std::string>& argv) {
            ProcessOutput out;
            out.started = true;
            out.exitCode = 0;
            if (argv.size() == 4 && argv[0] == "xdg-mime" && handlers.count(argv[3].substr(17)))
                out.output = "handler.desktop\n";
            return out;
        };
        runner.launch = [](const std::vector<std::string>&, std::string*) { return true; };
        runner.isOnPath = [](const std::string&) { return true; };
        AndroidBridge::SetRunnerForTesting(runner);
    }
    void TearDown() override {
        AndroidBridge::SetRunnerForTesting(AndroidSystemRunner{});
        AndroidBridge::ClearCalls();
        Log::SetQuiet(false);
        EngineFixture::TearDown();
    }
    void UseStore(GameSettings::AndroidStoreType store) {
        auto settings = std::make_shared<GameSettings>();
        settings->androidStore = store;
        settings->androidIdentifier = "com.tuvo.dressup";
        auto* holder = GameObject::Create("Settings")->AddComponent<SettingsManager>();
        holder->_settings = settings;
        holder->_extraSettings = std::make_shared<GameExtraSettings>();
    }
    // The URIs the system was asked to open, with whether each opened.
    static std::vector<std::pair<std::string, bool>> Opened() {
        std::vector<std::pair<std::string, bool>> out;
        for (const auto& call : AndroidBridge::Calls())
            if (call.name == "StartViewIntent") out.push_back({call.args.at(0), call.ok});
        return out;
    }
    std::map<std::string, bool> handlers;
};

struct StoreCase {
    GameSettings::AndroidStoreType store;
    std::string app, web;
};

TEST_F(UtilsStoreTest, RateAppOpensTheStoreAppOrFallsBackToItsWebPage) {
    const StoreCase cases[] = {
        {GameSettings::AndroidStoreType::GooglePlay, "market://details?id=com.tuvo.dressup",
         "https://play.google.com/store/apps/details?id=com.tuvo.dressup"},
        {GameSettings::AndroidStoreType::AmazonAppStore, "amzn://apps/android?p=com.tuvo.dressup",
         "https://www.amazon.com/gp/mas/dl/android?p=com.tuvo.dressup"},
    };
    for (const auto& c : cases) {
        Runtime::Shutdown();
        UseStore(c.store);
        EXPECT_EQ(Utils::GetStoreUrl("com.tuvo.dressup"), std::make_pair(c.app, c.web));

        handlers = {{"https", true}};  // no store app on the desktop
        AndroidBridge::ClearCalls();
        Utils::RateApp();
        EXPECT_EQ(Opened(), (std::vector<std::pair<std::string, bool>>{{c.app, false}, {c.web, true}}));

        handlers = {{"https", true}, {"market", true}, {"amzn", true}};
        AndroidBridge::ClearCalls();
        Utils::RateApp();
        EXPECT_EQ(Opened(), (std::vector<std::pair<std::string, bool>>{{c.app, true}}));
    }
}

// An identifier from outside cannot add parameters to, or reshape, the store address.
TEST_F(UtilsStoreTest, StoreIdsArePercentEncodedIntoTheAddress) {
    UseStore(GameSettings::AndroidStoreType::GooglePlay);
    EXPECT_EQ(Utils::GetStoreUrl("a b&c").first, "market://details?id=a%20b%26c");
    EXPECT_EQ(Utils::GetStoreUrl("intent://scan/#Intent;end").second,
              "https://play.google.com/store/apps/details?id=intent%3A%2F%2Fscan%2F%23Intent%3Bend");
    EXPECT_EQ(Utils::GetStoreUrl("com.tuvo.my_game2").first, "market://details?id=com.tuvo.my_game2");
}

TEST_F(UtilsStoreTest, WithoutAFallbackAddressTheFallbackActionRuns) {
    int actions = 0;
    Utils::OpenSpecialUrlAndroid("market://details?id=x", "", [&] { ++actions; });
    EXPECT_EQ(actions, 1);
    Utils::OpenSpecialUrlAndroid("market://details?id=x", "", nullptr);  // nothing to fall back to
    handlers = {{"market", true}};
    Utils::OpenSpecialUrlAndroid("market://details?id=x", "https://x", [&] { ++actions; });
    EXPECT_EQ(actions, 1) << "an opened link uses no fallback";
    EXPECT_EQ(Opened().size(), 3u);
}

// Runs a test's calls from inside a frame, where game code makes them.
class FrameCaller : public Component {
public:
    std::function<void(Component*)> onStart;
    void Start() override { onStart(this); }
};

class UtilsFrameTest : public EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        Runtime::Boot({{"Scene", [](Scene&) {}}});
    }
    // Frames counted from the one in which the calls were made (0).
    void CallInFrame(std::function<void(Component*)> calls) {
        auto* caller = GameObject::Create("Caller")->AddComponent<FrameCaller>();
        caller->onStart = [this, calls](Component* host) {
            callFrame = Time::frameCount();
            calls(host);
        };
    }
    int Frame() const { return static_cast<int>(Time::frameCount() - callFrame); }
    int64_t callFrame = 0;
};

TEST_F(UtilsFrameTest, DeferredActionsRunAtTheirMoment) {
    std::vector<std::pair<std::string, int>> ran;
    bool drawnYet = false;
    CallInFrame([&](Component* host) {
        Utils::SetTimer(host, 0.09f, [&] { ran.push_back({"timer", Frame()}); });
        Utils::ExecuteNextFrame(host, [&] { ran.push_back({"next frame", Frame()}); });
        Utils::ExecuteAfterEndOfFrame(host, [&] { ran.push_back({"end of frame", Frame()}); });
        drawnYet = ran.empty();
    });
    Runtime::StepFrames(10);
    EXPECT_TRUE(drawnYet) << "nothing runs inside the call";
    // 0.09 s ends in the sixth frame of 1/60 s after the call.
    EXPECT_EQ(ran, (std::vector<std::pair<std::string, int>>{{"end of frame", 0}, {"next frame", 1}, {"timer", 6}}));
}

TEST_F(UtilsFrameTest, AStoppedOrDeadHostRunsNothing) {
    int runs = 0;
    CallInFrame([&](Component* host) {
        auto handle = Utils::SetTimer(host, 0.05f, [&] { ++runs; });
        host->StopCoroutine(handle);
        auto* other = GameObject::Create("Other")->AddComponent<Component>();
        Utils::ExecuteNextFrame(other, [&] { ++runs; });
        Utils::SetTimer(other, 0.05f, [&] { ++runs; });
        Destroy(other->gameObject());
    });
    Runtime::StepFrames(10);
    EXPECT_EQ(runs, 0);
}

class UtilsPrefsTest : public ::testing::Test {
protected:
    void SetUp() override {
        AppPaths::SetIdentity("Tuvo Test", "Utils Test");
        PlayerPrefs::Reload();
        PlayerPrefs::DeleteAll();
        Log::SetQuiet(true);
    }
    void TearDown() override {
        PlayerPrefs::DeleteAll();
        AppPaths::SetIdentity("", "");
        Log::SetQuiet(false);
    }
    TestSupport::TempHome home;
};

TEST_F(UtilsPrefsTest, CountsFromZero) {
    Utils::IncrementPreferenceInt("count");
    EXPECT_EQ(PlayerPrefs::GetInt("count", -1), 1);
    Utils::IncrementPreferenceInt("count");
    EXPECT_EQ(PlayerPrefs::GetInt("count", -1), 2);
}

TEST_F(UtilsPrefsTest, AForcedPlatformLastsOneRun) {
    Utils::SetForcePlatformForNextPlayMode(Utils::EditorForcePlatformType::IOS);
    Utils::LoadEditorForcePlatformIfNeeded();
    EXPECT_EQ(Utils::_editorForcePlatform, Utils::EditorForcePlatformType::IOS);
    EXPECT_TRUE(Log::Contains("Forcing IOS behaviour in editor!", LogLevel::Warning));
    EXPECT_FALSE(PlayerPrefs::HasKey(Utils::EDITOR_FORCE_PLATFORM_KEY));
    Utils::_editorForcePlatform = Utils::EditorForcePlatformType::None;
}

TEST(UtilsSpriteTest, ASpriteShowsTheWholeTexture) {
    Bitmap bitmap;
    bitmap.width = 30;
    bitmap.height = 20;
    bitmap.pixels.assign(30 * 20 * 4, 255);
    auto sprite = Utils::CreateSprite(Texture::FromBitmap(bitmap));
    ASSERT_TRUE(sprite);
    EXPECT_EQ(sprite->rect().width, 30);
    EXPECT_EQ(sprite->rect().height, 20);
    EXPECT_EQ(sprite->pivot().x, 0.5f);
    EXPECT_EQ(sprite->pivot().y, 0.5f);
    EXPECT_EQ(sprite->pixelsPerUnit(), 100.f);
}

}  // namespace
