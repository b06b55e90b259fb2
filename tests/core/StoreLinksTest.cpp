/*
 * Checks that StoreLinks tries the store app's address first and turns to the web page, or to a
 * fallback action, when that address does not open. UseStore places a settings holder in the
 * scene, StoreLinks sends its view intents through AndroidBridge, and the bridge asks the scripted
 * runner whether the scheme has a handler. `handlers` is the state that steers this: a test
 * changes it to make stores or browsers appear and vanish. Results are read back from the bridge's
 * call log through Opened, so a test that compares exact attempts must clear that log first.
 */
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "core/SettingsManager.h"
#include "core/StoreLinks.h"
#include "engine/base/Log.h"
#include "engine/os/AndroidBridge.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Runtime.h"
#include "support/EngineFixture.h"

using namespace Engine;
using TuvoCore::GameExtraSettings;
using TuvoCore::GameSettings;
using TuvoCore::SettingsManager;
using TuvoCore::StoreLinks;

namespace {

// A settings holder of a chosen store kind and a scripted desktop whose scheme handlers decide
// which view intents open.
class StoreLinksTest : public EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        Log::SetQuiet(true);
        // The scripted runner has to be in place even in tests that never call RestartEngine.
        EngineStarted();
    }
    // Each engine has a bridge of its own.
    void EngineStarted() override {
        AndroidSystemRunner runner;
        // The lambda holds `this`, so it reads `handlers` at the time of each query and a test can
        // change the map after the runner is installed.
        runner.capture = [this](const std::vector<std::string>& argv) {
            ProcessOutput out;
            out.started = true;
            out.exitCode = 0;
            // The first 17 characters of the last argument are "x-scheme-handler/", so
            // "x-scheme-handler/market" is looked up as "market". Without a match the output stays
            // empty although the exit code is 0, which is how a missing handler is reported.
            // Presence of the key is what counts; the bool stored with it is not read.
            if (argv.size() == 4 && argv[0] == "xdg-mime" && handlers.count(argv[3].substr(17)))
                out.output = "handler.desktop\n";
            return out;
        };
        runner.launch = [](const std::vector<std::string>&, std::string*) { return true; };
        runner.isOnPath = [](const std::string&) { return true; };
        AndroidBridge::SetRunner(runner);
    }
    void TearDown() override {
        Log::SetQuiet(false);
        EngineFixture::TearDown();
    }
    // Needs a running engine, since it creates a scene object. Tests that call RateApp or
    // GetStoreUrl call this first, because the store kind and the app's identifier come from these
    // settings.
    void UseStore(GameSettings::AndroidStoreType store) {
        auto settings = std::make_shared<GameSettings>();
        settings->androidStore = store;
        settings->androidIdentifier = "com.tuvo.dressup";
        auto* holder = GameObject::Create("Settings")->AddComponent<SettingsManager>();
        holder->settings = settings;
        holder->extraSettings = std::make_shared<GameExtraSettings>();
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

TEST_F(StoreLinksTest, RateAppOpensTheStoreAppOrFallsBackToItsWebPage) {
    const StoreCase cases[] = {
        {GameSettings::AndroidStoreType::GooglePlay, "market://details?id=com.tuvo.dressup",
         "https://play.google.com/store/apps/details?id=com.tuvo.dressup"},
        {GameSettings::AndroidStoreType::AmazonAppStore, "amzn://apps/android?p=com.tuvo.dressup",
         "https://www.amazon.com/gp/mas/dl/android?p=com.tuvo.dressup"},
    };
    for (const auto& c : cases) {
        // A new engine for each store kind, so that the second round does not run beside the
        // settings holder of the first.
        RestartEngine();
        UseStore(c.store);
        EXPECT_EQ(StoreLinks::GetStoreUrl("com.tuvo.dressup"), std::make_pair(c.app, c.web));

        handlers = {};  // neither a store nor a browser: the caller is told
        EXPECT_FALSE(StoreLinks::RateApp());

        handlers = {{"https", true}};  // no store app on the desktop
        // The failed attempts of the step above are still in the log and would otherwise show up
        // in Opened.
        AndroidBridge::ClearCalls();
        EXPECT_TRUE(StoreLinks::RateApp());
        EXPECT_EQ(Opened(), (std::vector<std::pair<std::string, bool>>{{c.app, false}, {c.web, true}}));

        handlers = {{"https", true}, {"market", true}, {"amzn", true}};
        AndroidBridge::ClearCalls();
        StoreLinks::RateApp();
        // One entry proves that the web page is not tried once the store app has opened, even
        // though a browser is available too.
        EXPECT_EQ(Opened(), (std::vector<std::pair<std::string, bool>>{{c.app, true}}));
    }
}

// An identifier from outside cannot add parameters to, or reshape, the store address.
TEST_F(StoreLinksTest, StoreIdsArePercentEncodedIntoTheAddress) {
    UseStore(GameSettings::AndroidStoreType::GooglePlay);
    // The space becomes %20 and the ampersand %26, so the whole text stays the value of `id`.
    EXPECT_EQ(StoreLinks::GetStoreUrl("a b&c").first, "market://details?id=a%20b%26c");
    EXPECT_EQ(StoreLinks::GetStoreUrl("intent://scan/#Intent;end").second,
              "https://play.google.com/store/apps/details?id=intent%3A%2F%2Fscan%2F%23Intent%3Bend");
    // Dots, underscores and digits pass unchanged, so an ordinary identifier looks the same in the
    // address.
    EXPECT_EQ(StoreLinks::GetStoreUrl("com.tuvo.my_game2").first, "market://details?id=com.tuvo.my_game2");
}

TEST_F(StoreLinksTest, WithoutAFallbackAddressTheFallbackActionRuns) {
    int actions = 0;
    // No handler is set, so the link fails, and the empty fallback address leaves the action as
    // the next resort. This call needs no settings holder, as the address is passed in whole.
    StoreLinks::OpenSpecialUrlAndroid("market://details?id=x", "", [&] { ++actions; });
    EXPECT_EQ(actions, 1);
    StoreLinks::OpenSpecialUrlAndroid("market://details?id=x", "", nullptr);  // nothing to fall back to
    handlers = {{"market", true}};
    StoreLinks::OpenSpecialUrlAndroid("market://details?id=x", "https://x", [&] { ++actions; });
    EXPECT_EQ(actions, 1) << "an opened link uses no fallback";
    // Three calls make three attempts: the two failures had no web address to try next, and the
    // third opened at once.
    EXPECT_EQ(Opened().size(), 3u);
}

}  // namespace
