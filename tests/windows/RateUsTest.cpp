/*
 * Drives the rate-us window and the buttons that open it, stepping frames by hand and checking the
 * state after each step. The window and the buttons are linked by a stored PlayerPrefs value,
 * which a new button reads, and by the shared HideRateUsForeverHandler event, to which live
 * buttons subscribe. Objects that may be destroyed are held through Ref, which tests false once
 * they are gone. Each test calls Boot() before it creates a button or window.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/scene/Application.h"
#include "windows/NoticeWindowsFixture.h"
#include "windows/RateUs.h"
#include "windows/RateUsButton.h"

using Engine::GameObject;
using TuvoCore::RateUs;
using TuvoCore::RateUsButton;

namespace {
constexpr int kFps = 60;
// Spelled out instead of taken from the game code, so a renamed key, which would forget choices
// already stored, fails here.
constexpr const char* kNeverKey = "tuvocore_hide_rate_us_forever";
}  // namespace

class RateUsTest : public NoticeWindowsTest {
protected:
    // A rate-us button in a container of its own, with `siblings` more children beside it.
    static Engine::Ref<RateUsButton> MakeButton(const std::string& holderName, int siblings = 0) {
        // The siblings come first and the button last. With `siblings` at 0 the button is the only
        // child, the case in which its container is removed too; with 1 the container holds two
        // children and must survive.
        GameObject* holder = GameObject::Create(holderName);
        for (int i = 0; i < siblings; ++i) GameObject::Create("Sibling" + std::to_string(i), holder);
        GameObject* g = GameObject::Create("RateUsButton", holder);
        g->AddComponent<Engine::Button>();
        return Engine::Ref<RateUsButton>(g->AddComponent<RateUsButton>());
    }
    // Gone, or going at the end of this frame with itself or its container.
    static bool Gone(const Engine::Ref<RateUsButton>& button) {
        if (!button) return true;
        // The destroy request may sit on the container and not on the button, so each ancestor up
        // to the root is checked.
        for (GameObject* g = button->gameObject(); g; g = g->parent())
            if (g->destroyRequested()) return true;
        return false;
    }
    RateUs* OpenRateUs() { return Open<RateUs>(TuvoCore::Constants::WindowsNames::kRateUs); }
    Engine::Vector3 PanelScale(RateUs* w) const { return w->window->transform()->localScale; }
};

// Whether a fresh button stays, by platform and by the stored choice.
struct VisibilityCase {
    const char* title;
    Engine::RuntimePlatform platform;
    // False leaves the key unset, and storedValue is then ignored.
    bool storeNever;
    int storedValue;
    bool stays;
};

class RateUsButtonVisibility : public RateUsTest, public ::testing::WithParamInterface<VisibilityCase> {};

TEST_P(RateUsButtonVisibility, FollowsThePlatformAndTheStoredChoice) {
    const VisibilityCase& c = GetParam();
    Boot();
    if (c.storeNever) Engine::PlayerPrefs::SetInt(kNeverKey, c.storedValue);
    // Both the stored value and the platform have to be in place before the button is made,
    // because it decides within its first frame whether to stay.
    Engine::Application::SetPlatform(c.platform);
    Engine::Ref<RateUsButton> button = MakeButton("Holder");
    Engine::Ref<GameObject> holder(button->gameObject()->parent());
    // ShouldBeVisible answers from the stored choice alone. In the iOS row it is true, yet the
    // button is gone one frame later.
    EXPECT_EQ(button->ShouldBeVisible(), !(c.storeNever && c.storedValue == 1));
    Frames(1);
    EXPECT_EQ(static_cast<bool>(button), c.stays);
    EXPECT_EQ(static_cast<bool>(holder), c.stays);  // the button was all its container held
    // A button that stays holds exactly one subscription; one that goes must leave none behind.
    EXPECT_EQ(RateUs::HideRateUsForeverHandler().Count(), c.stays ? 1u : 0u);
    // The platform is a static setting, so the iOS row puts it back.
    Engine::Application::SetPlatform(Engine::RuntimePlatform::Android);
}

// Only the exact value 1 hides the button: 0 and 2 both keep it.
INSTANTIATE_TEST_SUITE_P(
    Cases, RateUsButtonVisibility,
    ::testing::Values(VisibilityCase{"AndroidNothingStored", Engine::RuntimePlatform::Android, false, 0, true},
                      VisibilityCase{"AndroidZeroStored", Engine::RuntimePlatform::Android, true, 0, true},
                      VisibilityCase{"AndroidOtherValue", Engine::RuntimePlatform::Android, true, 2, true},
                      VisibilityCase{"AndroidNeverAgain", Engine::RuntimePlatform::Android, true, 1, false},
                      VisibilityCase{"IosAlwaysGoes", Engine::RuntimePlatform::IPhonePlayer, false, 0, false}),
    [](const auto& info) { return std::string(info.param.title); });

TEST_F(RateUsTest, AButtonWithSiblingsGoesAloneAndItsContainerStays) {
    Boot();
    Engine::Ref<RateUsButton> button = MakeButton("Bar", 1);
    Engine::Ref<GameObject> bar(button->gameObject()->parent());
    button->HideRateUsButton();
    Frames(1);
    EXPECT_FALSE(button);
    ASSERT_TRUE(bar);
    EXPECT_EQ(bar->childCount(), 1);
}

TEST_F(RateUsTest, NeverAgainStoresTheChoiceAndRemovesEveryLiveButtonAtOnce) {
    Boot();
    Engine::Ref<RateUsButton> home = MakeButton("HomeHolder");
    Engine::Ref<RateUsButton> snapshot = MakeButton("SnapshotHolder", 2);
    Engine::Ref<GameObject> homeHolder(home->gameObject()->parent());
    Engine::Ref<GameObject> snapshotHolder(snapshot->gameObject()->parent());
    RateUs* window = OpenRateUs();
    ASSERT_NE(window, nullptr);
    // 32 frames cover the half-second pop-in, so the click meets a window at rest. Clearing the
    // sounds afterwards leaves only those of the click.
    Frames(kFps / 2 + 2);
    sounds.clear();
    Click(window->gameObject(), "Never");
    EXPECT_EQ(Engine::PlayerPrefs::GetInt(kNeverKey), 1);
    // No frame has run since the click, so the buttons may still exist; Gone also accepts a
    // pending destroy request.
    EXPECT_TRUE(Gone(home));
    EXPECT_TRUE(Gone(snapshot));
    EXPECT_TRUE(window->IsClosing());
    EXPECT_EQ(sounds, std::vector<std::string>{kDefaultClose});
    Frames(1);
    // The home button was alone in its container, which goes with it. The other container still
    // has two siblings and stays.
    EXPECT_FALSE(homeHolder);
    EXPECT_TRUE(snapshotHolder);
    EXPECT_EQ(RateUs::HideRateUsForeverHandler().Count(), 0u);  // both unsubscribed when they went
    EXPECT_TRUE(Opened().empty());
    // A button made later, on any screen, does not come back.
    Engine::Ref<RateUsButton> later = MakeButton("Later");
    Frames(1);
    EXPECT_FALSE(later);
}

TEST_F(RateUsTest, RateNowHandsTheStoreAddressOverThenScalesOutAndEnds) {
    Boot();
    RateUs* window = OpenRateUs();
    Frames(kFps / 2 + 2);
    const Engine::Vector3 laidOut = window->startScale;
    EXPECT_EQ(PanelScale(window), laidOut);
    // The raw pointer dangles once the window is destroyed, so the Ref is asserted before `window`
    // is used again.
    Engine::Ref<RateUs> ref(window);
    Click(window->gameObject(), "RateNow");
    // Each pair is an address and whether it could be opened. The market link fails first, so the
    // web page follows as the fallback.
    EXPECT_EQ(Opened(), (std::vector<std::pair<std::string, bool>>{
                            {"market://details?id=com.tuvo.dressup", false},
                            {"https://play.google.com/store/apps/details?id=com.tuvo.dressup", true}}));
    // Rating is not the same as "never again": the key stays unset and reads as 0.
    EXPECT_EQ(Engine::PlayerPrefs::GetInt(kNeverKey), 0);
    // Ease-in-back first swells a little, then shrinks: at 0.4 s the panel is well below.
    Frames(kFps * 2 / 5);
    ASSERT_TRUE(ref);
    EXPECT_LT(PanelScale(window).x, 0.8f * laidOut.x);
    EXPECT_FLOAT_EQ(PanelScale(window).z, laidOut.z);  // to (0, 0, 1)
    EXPECT_EQ(manager()->GetActiveWindow(), window);   // still open while it scales out
    // 24 + 9 = 33 frames after the click, just over half a second, the window has destroyed
    // itself.
    Frames(kFps / 10 + 3);
    EXPECT_FALSE(ref);
    EXPECT_EQ(OpenChild("RateUs"), nullptr);
}

TEST_F(RateUsTest, WithTheStoreAppInstalledOnlyTheStoreLinkIsOpened) {
    // With the market scheme available the first link succeeds, so there is no fallback to the web
    // page.
    schemes = {"https", "market"};
    Boot();
    Click(OpenRateUs()->gameObject(), "RateNow");
    EXPECT_EQ(Opened(), (std::vector<std::pair<std::string, bool>>{{"market://details?id=com.tuvo.dressup", true}}));
}

TEST_F(RateUsTest, ThePanelPopsInFromZeroToItsLaidOutScale) {
    Boot();
    RateUs* window = OpenRateUs();
    EXPECT_EQ(window->startScale, (Engine::Vector3{0, 0, 0}));  // zero until the window starts
    // The first frame runs the window's start, which records the laid-out scale and then shrinks
    // the panel for the pop-in.
    Frames(1);
    const Engine::Vector3 laidOut = window->startScale;
    EXPECT_EQ(laidOut, (Engine::Vector3{1, 1, 1}));
    EXPECT_LT(PanelScale(window).x, 0.2f);
    Frames(kFps / 2 + 1);
    EXPECT_EQ(PanelScale(window), laidOut);
}

TEST_F(RateUsTest, TheBackKeyAndTheCloseButtonTogetherCloseOnce) {
    Boot();
    RateUs* window = OpenRateUs();
    Frames(kFps / 2 + 2);
    sounds.clear();
    int closing = 0;
    auto token = TuvoCore::Window::OnWindowCloseEvent().Add([&](TuvoCore::Window*) { ++closing; });
    Click(window->gameObject(), "Close");
    // The window is still animating out here, so the key reaches one that is already closing and
    // must not raise a second event or sound.
    BackKey();
    EXPECT_EQ(closing, 1);
    EXPECT_EQ(sounds, std::vector<std::string>{kDefaultClose});
    // The listener refers to the local `closing`, so it has to be removed before the test returns.
    TuvoCore::Window::OnWindowCloseEvent().Remove(token);
    Frames(kFps / 2 + 2);
    EXPECT_EQ(OpenChild("RateUs"), nullptr);
}

TEST_F(RateUsTest, TheButtonOpensTheWindowOnlyAfterARightAnswer) {
    Boot();
    Engine::Ref<RateUsButton> button = MakeButton("Holder");
    Frames(1);
    button->GetComponent<Engine::Button>()->Press();
    Frames(2);
    AnswerGate(false);
    EXPECT_EQ(OpenChild("RateUs"), nullptr);
    EXPECT_TRUE(button);

    // A wrong answer must leave the button usable: a second press raises the gate again.
    button->GetComponent<Engine::Button>()->Press();
    Frames(2);
    AnswerGate(true);
    EXPECT_NE(OpenChild("RateUs"), nullptr);
    EXPECT_TRUE(button);
}
