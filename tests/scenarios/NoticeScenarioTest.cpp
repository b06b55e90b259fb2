/*
 * Boots the game headless and follows a parent through it: the gate in front of the parents'
 * buttons, the privacy policy, rating the game or refusing for good, and the banner shown when no
 * store opens. Another test checks that on iOS the host is told about the home overlay and the
 * game builds none itself. The runner, the dialog script, the platform, the iOS host and the
 * preferences are shared by the whole process, so the fixture sets or clears them around each
 * test. Stored choices and the platform are set before the boot, since the first screens depend on
 * them.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <memory>
#include <string>
#include <vector>

#include "core/ScreenLoader.h"
#include "engine/assets/Resources.h"
#include "engine/base/Utf8.h"
#include "engine/data/PlayerPrefs.h"
#include "engine/os/AndroidBridge.h"
#include "engine/os/AppPaths.h"
#include "engine/os/IosHost.h"
#include "engine/os/SystemDialog.h"
#include "engine/scene/Application.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/SceneManager.h"
#include "engine/ui/Text.h"
#include "localization/LocalizationManager.h"
#include "play/stage/GamePlayManager.h"
#include "scenes/OverlayTemplates.h"
#include "scenes/SceneBuilders.h"
#include "shell/HomeLayout.h"
#include "support/GameScenario.h"
#include "support/HeadlessApp.h"
#include "support/RecordingIosHost.h"
#include "support/TempHome.h"
#include "tables/GameIdentity.h"
#include "windows/ParentalControl.h"
#include "windows/PrivacyPolicy.h"
#include "windows/WindowManager.h"

using namespace TuvoCore;

using Engine::GameObject;

namespace {

// The stored refusal: with 1 under this key the overlays are built without a rate-us button.
constexpr const char* kNeverKey = "tuvocore_hide_rate_us_forever";

// The whole game booted headless through its start scene, driven by taps on real buttons.
class NoticeScenario : public ::testing::Test {
protected:
    void SetUp() override {
        Engine::AppPaths::SetIdentity(GameIdentity::kCompanyName, GameIdentity::kProductName);
        Engine::PlayerPrefs::Reload();
        Engine::PlayerPrefs::DeleteAll();
        Engine::SystemDialog::ClearScript();
        Engine::SystemDialog::ClearShown();
        // No store app and no browser: a store link fails and nothing starts on this machine.
        Engine::AndroidSystemRunner runner;
        // Each command seems to have run well but printed nothing, so a question to the system
        // gets an empty answer and not an error.
        runner.capture = [](const std::vector<std::string>&) {
            Engine::ProcessOutput out;
            out.started = true;
            out.exitCode = 0;
            return out;
        };
        // Programs are reported as present but none starts, so a store link fails at the launch
        // itself and not for want of a program.
        runner.launch = [](const std::vector<std::string>&, std::string*) { return false; };
        runner.isOnPath = [](const std::string&) { return true; };
        Engine::AndroidBridge::SetRunner(runner);
    }
    // Runs after a failed assertion too, so the iOS test cannot leave its platform or host to the
    // tests that follow.
    void TearDown() override {
        Engine::AndroidBridge::SetRunner(Engine::AndroidSystemRunner{});
        Engine::SystemDialog::ClearScript();
        Engine::Application::SetPlatform(Engine::RuntimePlatform::Android);
        Engine::IosHost::SetCurrent(nullptr);
        Engine::AppPaths::SetIdentity("", "");
    }

    void BootInto(const std::string& scene) { ASSERT_TRUE(GameScenario::BootInto(app, scene)); }

    TuvoCore::WindowManager* windows() const { return TuvoCore::WindowManager::instance().get(); }
    TuvoCore::ParentalControl* gate() const { return windows()->parentalControl.get(); }
    // Looks at the manager's direct children only and passes over those waiting to be destroyed,
    // so a window counts as closed as soon as its destruction is requested.
    GameObject* OpenWindow(const std::string& name) const {
        for (const auto& child : windows()->gameObject()->children())
            if (child->name == name && !child->destroyRequested()) return child.get();
        return nullptr;
    }
    // An object of that name in the active scene (the overlays are roots of it).
    static GameObject* InScene(const std::string& name) {
        // Checks each root itself before its descendants and goes on to the next root when the
        // match is already waiting to be destroyed. Null therefore means that no living match was
        // found, which the tests use to show a button is gone.
        for (GameObject* root : Engine::SceneManager::GetActiveScene()->GetRootGameObjects())
            if (root->name == name && !root->destroyRequested())
                return root;
            else if (GameObject* found = root->FindDescendant(name); found && !found->destroyRequested())
                return found;
        return nullptr;
    }

    // Touches the object's position, flipped because touch y counts from the top. Press and
    // release fall in separate frames so that the button sees both.
    void Tap(const GameObject* target) {
        ASSERT_NE(target, nullptr);
        const Engine::Vector3 p = target->transform()->position();
        app.Press(p.x, app.height() - p.y);
        app.Step();
        app.Release(p.x, app.height() - p.y);
        app.Step();
    }
    // Rounds up to whole frames at 60 a second: 0.6 gives 36, and 0.01 gives 1 and not 0.
    void Wait(double seconds) { app.Step(static_cast<int>(seconds * 60.0 + 0.999)); }

    // Reads the task, works it out and types the product (or one more) on the pad.
    void AnswerGate(bool right) {
        ASSERT_TRUE(app.RunUntil([this] { return gate()->IsShown(); }, 10));
        int a = 0, b = 0;
        // The two numbers are read from the text on the screen, as a parent would: "7x8=" gives 7
        // and 8, so 56 is typed for the right answer and 57 for the wrong one. The result 2 counts
        // the numbers read; any other text fails with the text as its message.
        ASSERT_EQ(std::sscanf(gate()->drill->text.c_str(), "%dx%d=", &a, &b), 2) << gate()->drill->text;
        for (Engine::Button* key : gate()->KeysFor(right ? a * b : a * b + 1)) Tap(key->gameObject());
        // The gate closes after a wrong answer as well; what opens afterwards is for the caller to
        // check.
        EXPECT_FALSE(gate()->IsShown());
    }

    TestSupport::TempHome home;
    TestSupport::HeadlessApp app;
};

TEST_F(NoticeScenario, ForParentsThroughTheGateShowsThePrivacyPolicyAndComesBackHome) {
    BootInto("Home");
    GameObject* padlock = InScene(OverlayTemplates::kForParentsButtonName);
    Tap(padlock);
    EXPECT_EQ(OpenWindow("ForParents"), nullptr);  // nothing before the answer
    AnswerGate(true);
    GameObject* menu = OpenWindow("ForParents");
    ASSERT_NE(menu, nullptr);
    Wait(0.2);

    Tap(menu->FindDescendant("PrivacyPolicy"));
    GameObject* privacy = OpenWindow("PrivacyPolicy");
    ASSERT_NE(privacy, nullptr);
    app.Step();
    const std::string shown = privacy->GetComponent<TuvoCore::PrivacyPolicy>()->text->text;
    // The window shows the file without its last line break, so one is added back for an exact
    // comparison.
    EXPECT_EQ(shown + "\n", Engine::Resources::LoadText("TuvoCore/Text/privacy")->text());
    // The window's title names the document; the text does not repeat it.
    EXPECT_EQ(shown.find("Privacy policy"), std::string::npos);
    EXPECT_NE(shown.find("no third-party advertising"), std::string::npos);

    Tap(privacy->FindDescendant("Close"));
    EXPECT_EQ(OpenWindow("PrivacyPolicy"), nullptr);
    // The menu stayed open beneath the policy, so closing the policy leads back to it, and it
    // needs a close of its own.
    ASSERT_NE(OpenWindow("ForParents"), nullptr);
    Tap(OpenWindow("ForParents")->FindDescendant("Close"));
    EXPECT_EQ(OpenWindow("ForParents"), nullptr);
    EXPECT_EQ(windows()->GetActiveWindow(), nullptr);
    EXPECT_EQ(Engine::SceneManager::GetActiveScene()->name(), "Home");
    EXPECT_NE(InScene(OverlayTemplates::kForParentsButtonName), nullptr);
}

TEST_F(NoticeScenario, NeverAgainRemovesTheRateUsButtonForGood) {
    BootInto("Home");
    GameObject* star = InScene(OverlayTemplates::kRateUsButtonName);
    ASSERT_NE(star, nullptr);

    // A wrong answer leaves the button and opens nothing.
    Tap(star);
    AnswerGate(false);
    EXPECT_EQ(OpenWindow("RateUs"), nullptr);
    ASSERT_NE(InScene(OverlayTemplates::kRateUsButtonName), nullptr);

    // Looked up afresh, so the tap goes to the button that stands in the scene after the wrong
    // answer.
    Tap(InScene(OverlayTemplates::kRateUsButtonName));
    AnswerGate(true);
    GameObject* window = OpenWindow("RateUs");
    ASSERT_NE(window, nullptr);
    Wait(0.6);
    Tap(window->FindDescendant("Never"));
    // The button and its holder must be gone right after the tap, while the window has another 0.6
    // seconds to close.
    EXPECT_EQ(InScene(OverlayTemplates::kRateUsButtonName), nullptr);
    EXPECT_EQ(InScene(OverlayTemplates::kRateUsHolderName), nullptr);
    EXPECT_NE(InScene(OverlayTemplates::kForParentsButtonName), nullptr);
    Wait(0.6);
    EXPECT_EQ(OpenWindow("RateUs"), nullptr);

    // Stored on disk, so a later run reads it too.
    Engine::PlayerPrefs::Reload();
    // The reload drops the values held in memory, so a refusal that was set but not saved would be
    // missing here.
    EXPECT_EQ(Engine::PlayerPrefs::GetInt(kNeverKey), 1);
    Engine::SceneManager::LoadScene("Home");
    app.Step(3);
    // Finding the parents' button first shows that the new overlay is built; without it, a missing
    // rate-us button could just mean that it is too early.
    EXPECT_NE(InScene(OverlayTemplates::kForParentsButtonName), nullptr);
    EXPECT_EQ(InScene(OverlayTemplates::kRateUsButtonName), nullptr);
}

// This machine has no store and no browser: rate now tells the parent so in the banner, in the
// current language, instead of only writing a log line.
struct StoreCase {
    // Becomes the end of the test's name, where GoogleTest accepts only letters, digits and
    // underscores.
    const char* title;
    const char* country;
    // Stored under the language key before the boot: 10 in the English cases, 17 in the Hebrew
    // one.
    int systemLanguage;
    const char* button;  // where rate now is: the rate-us window or the for-parents menu
};

class RateNowWithoutAStore : public NoticeScenario, public ::testing::WithParamInterface<StoreCase> {};

TEST_P(RateNowWithoutAStore, TellsTheParentTheStoreCouldNotBeOpened) {
    // Saved before the boot, so the game starts in the language under test.
    Engine::PlayerPrefs::SetString("tuvocore_country", GetParam().country);
    Engine::PlayerPrefs::SetInt("tuvocore_language", GetParam().systemLanguage);
    Engine::PlayerPrefs::Save();
    BootInto("Home");
    // The case's `button` is the name of the window that opens; it also decides which button leads
    // there and what the rating button inside is called.
    const bool fromMenu = std::string(GetParam().button) == "ForParents";
    Tap(InScene(fromMenu ? OverlayTemplates::kForParentsButtonName : OverlayTemplates::kRateUsButtonName));
    AnswerGate(true);
    GameObject* window = OpenWindow(GetParam().button);
    ASSERT_NE(window, nullptr);
    Wait(0.6);
    Tap(window->FindDescendant(fromMenu ? "Rate" : "RateNow"));
    app.Step(10);
    GameObject* banner = windows()->notification.get();
    ASSERT_TRUE(banner->activeSelf()) << "no message for the parent";
    const std::string expected =
        TuvoCore::LocalizationManager::instance()->GetLocalizedSentence("store_not_opened").sentence;
    const std::string shown = banner->GetComponentInChildren<Engine::Text>()->text;
    // A lookup that returned the key itself would mean there is no translation, and the comparison
    // below could then pass on the bare key.
    EXPECT_NE(expected, "store_not_opened");
    // The banner may break lines and, for Hebrew, order letters for display, so only the set of
    // letters is compared: "ab c" and "c\nba" both become "abc". Decoding comes first because
    // sorting bytes would tear apart letters of more than one byte.
    const auto letters = [](const std::string& s) {
        std::u32string u = Engine::Utf8::Decode(s);
        u.erase(std::remove_if(u.begin(), u.end(), [](char32_t c) { return c == U' ' || c == U'\n'; }), u.end());
        std::sort(u.begin(), u.end());
        return u;
    };
    EXPECT_EQ(letters(shown), letters(expected)) << shown;
}

INSTANTIATE_TEST_SUITE_P(Languages, RateNowWithoutAStore,
                         ::testing::Values(StoreCase{"EnglishRateUs", "United States", 10, "RateUs"},
                                           StoreCase{"HebrewRateUs", "Israel", 17, "RateUs"},
                                           StoreCase{"EnglishForParents", "United States", 10, "ForParents"}),
                         [](const auto& info) { return std::string(info.param.title); });

TEST_F(NoticeScenario, WithNeverAgainStoredNoScreenHasARateUsButton) {
    Engine::PlayerPrefs::SetInt(kNeverKey, 1);
    Engine::PlayerPrefs::Save();
    BootInto("Play");
    ASSERT_NE(GamePlayManager::instance(), nullptr);
    Tap(GamePlayManager::instance()->cameraButton.get());
    // The scene changes while the loader is still at work, so the end of loading is awaited
    // separately before the overlay is looked for.
    ASSERT_TRUE(app.RunUntil([] { return Engine::SceneManager::GetActiveScene()->name() == "Snapshot"; }, 60));
    ASSERT_TRUE(app.RunUntil([] { return !TuvoCore::ScreenLoader::instance()->IsLoadingScreen(); }, 300));
    app.Step(3);
    // The overlay must exist before the missing rate-us button says anything.
    ASSERT_NE(InScene(OverlayTemplates::kEndSessionOverlayName), nullptr);
    EXPECT_NE(InScene(OverlayTemplates::kForParentsButtonName), nullptr);
    EXPECT_EQ(InScene(OverlayTemplates::kRateUsButtonName), nullptr);
    EXPECT_EQ(InScene(OverlayTemplates::kRateUsHolderName), nullptr);
}

TEST_F(NoticeScenario, OnIosTheHostHearsTheHomeOverlayAndNoFrameworkButtonIsMade) {
    // Platform and host are both in place before the boot, because the first message is sent as
    // the home screen opens.
    Engine::Application::SetPlatform(Engine::RuntimePlatform::IPhonePlayer);
    auto host = std::make_shared<Engine::RecordingIosHost>();
    Engine::IosHost::SetCurrent(host);
    BootInto("Home");
    using Call = Engine::RecordingIosHost::Call;
    // The whole list is compared, so a second message or one too early fails as well.
    EXPECT_EQ(host->calls, (std::vector<Call>{{"EventHappened", "OnHomeLayerOpen"}}));
    EXPECT_EQ(InScene(OverlayTemplates::kHomeOverlayName), nullptr);
    EXPECT_EQ(InScene(OverlayTemplates::kRateUsButtonName), nullptr);
    EXPECT_EQ(InScene(OverlayTemplates::kForParentsButtonName), nullptr);
    TuvoCore::HomeLayout::instance()->Hide();
    TuvoCore::HomeLayout::instance()->Show();
    // Leaving the home scene is what sends the closing message, after the two from Hide and Show.
    Engine::SceneManager::LoadScene("CharacterSelect");
    app.Step(2);
    EXPECT_EQ(host->calls, (std::vector<Call>{{"EventHappened", "OnHomeLayerOpen"},
                                              {"HideHud", ""},
                                              {"ShowHud", ""},
                                              {"EventHappened", "OnHomeLayerClose"}}));
    EXPECT_FALSE(app.LogContains("Current platform is not IOS!"));
}

}  // namespace
