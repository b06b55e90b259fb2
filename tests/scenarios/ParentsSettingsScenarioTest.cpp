/*
 * Drives the whole game without a window through its parents' settings and checks that a change
 * works at once and is still there after a restart. The fixture empties the stored preferences,
 * then Start builds a new app on whatever was stored last, so calling it twice in one test is a
 * restart. Taps and drags are given in world points, turned into screen pixels and followed by
 * frame steps, because input takes effect as frames run. Results are read from live objects, the
 * preferences, the image cache and the count of web requests. Pointers taken from one run must not
 * be used after the next Start.
 */
#include <gtest/gtest.h>

#include <cstdio>
#include <memory>
#include <string>

#include "audio/BackgroundMusic.h"
#include "audio/SoundManager.h"
#include "core/GameSession.h"
#include "engine/app/EngineContext.h"
#include "engine/audio/AudioSystem.h"
#include "engine/data/PlayerPrefs.h"
#include "engine/net/WebRequestLog.h"
#include "engine/os/AndroidBridge.h"
#include "engine/os/AppPaths.h"
#include "engine/scene/SceneManager.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Toggle.h"
#include "localization/LocalizationManager.h"
#include "play/studio/SnapshotManager.h"
#include "scenes/MoreGamesButtonTemplate.h"
#include "scenes/OverlayTemplates.h"
#include "server/FileManager.h"
#include "server/MoreGamesManager.h"
#include "support/GameScenario.h"
#include "support/HeadlessApp.h"
#include "support/TempHome.h"
#include "tables/ArtCatalog.h"
#include "tables/GameIdentity.h"
#include "windows/MoreGames.h"
#include "windows/ParentalControl.h"
#include "windows/ParentsSettingsWindow.h"
#include "windows/WindowManager.h"

using namespace TuvoCore;

using Engine::GameObject;

namespace {

// The tests read and write the preferences by these literal keys, past the game's own code, so a
// key renamed in the game has to be renamed here as well.
constexpr const char* kMusicKey = "tuvocore_music_volume";
constexpr const char* kEffectsKey = "tuvocore_effects_volume";
constexpr const char* kOtherGamesKey = "tuvocore_show_other_games";
constexpr const char* kTapKey = "tuvocore_tap_puts_item_on";

// The whole game headless; a parent opens the settings through the gate and the for-parents
// window with taps, and the game is started again on the same stored preferences.
class ParentsSettingsScenario : public ::testing::Test {
protected:
    // The identity is set before the preferences are touched. The emptied set is saved, since
    // Start builds another engine that knows only what was stored.
    void SetUp() override {
        Engine::AppPaths::SetIdentity(GameIdentity::kCompanyName, GameIdentity::kProductName);
        // A short-lived engine for the preference calls; it ends with this function, before Start
        // makes the app.
        Engine::EngineContext context(TuvoCore::GameSession::AddTo);
        Engine::PlayerPrefs::Reload();
        Engine::PlayerPrefs::DeleteAll();
        Engine::PlayerPrefs::Save();  // what every start of the test finds
    }
    void TearDown() override {
        // The app goes down here, not with the fixture's members: launches is declared after app
        // and so would be destroyed first, while the runner was given a pointer to it. The
        // identity is also still set at this point.
        app.reset();
        Engine::AppPaths::SetIdentity("", "");
    }

    // A fresh start of the game on what the last run stored.
    void Start(const std::string& scene = "Home") {
        // Without this reset, make_unique would build the new app while the old one was still
        // alive, as the assignment destroys the old one last.
        app.reset();
        // Each start is an engine of its own: no browser opens on this machine in any of them.
        app = std::make_unique<TestSupport::HeadlessApp>();
        Engine::AndroidBridge::SetRunner(GameScenario::BrowserOnlyDesktop(&launches));
        // A failed ASSERT leaves this function but not the test that called it, so callers wrap
        // Start in ASSERT_NO_FATAL_FAILURE.
        ASSERT_TRUE(GameScenario::BootInto(*app, scene));
    }

    // Looked up afresh on each call, because a restart replaces the manager.
    static TuvoCore::WindowManager* Windows() { return TuvoCore::WindowManager::instance().get(); }
    static TuvoCore::ParentalControl* Gate() { return Windows()->parentalControl.get(); }
    // Looks at the manager's direct children and passes over one already asked to be destroyed, so
    // a closing window counts as closed. Gives null when no such window is open.
    static GameObject* OpenWindow(const std::string& name) {
        for (const auto& child : Windows()->gameObject()->children())
            if (child->name == name && !child->destroyRequested()) return child.get();
        return nullptr;
    }
    // Compares each root's own name before searching below it. An object waiting to be destroyed
    // counts as gone, which lets a test expect null soon after a switch is turned off.
    static GameObject* InScene(const std::string& name) {
        for (GameObject* root : Engine::SceneManager::GetActiveScene()->GetRootGameObjects())
            if (root->name == name && !root->destroyRequested())
                return root;
            else if (GameObject* found = root->FindDescendant(name); found && !found->destroyRequested())
                return found;
        return nullptr;
    }

    // World points (origin bottom left) to the screen's pixels (origin top left).
    void Press(Engine::Vector2 world) { app->Press(world.x, app->height() - world.y); }
    void Move(Engine::Vector2 world) { app->Move(world.x, app->height() - world.y); }
    void Release(Engine::Vector2 world) { app->Release(world.x, app->height() - world.y); }
    // Press and release fall in separate frames, and the last step lets the release be handled
    // before the caller checks anything. The middle is measured once, so the target should be at
    // rest. On a slider the middle means half: a tap there sets 0.5.
    void Tap(const GameObject* target) {
        ASSERT_NE(target, nullptr);
        const Engine::Rect r = target->transform()->WorldRect();
        Press(r.center());
        app->Step();
        Release(r.center());
        app->Step();
    }
    // Reads the task off the gate's own text and taps the keys for the answer in order. For "6x7="
    // sscanf fills a = 6 and b = 7, so the keys are those for 42, or for 43 when a wrong answer is
    // wanted.
    void AnswerGate(bool right) {
        ASSERT_TRUE(app->RunUntil([] { return Gate()->IsShown(); }, 10));
        int a = 0, b = 0;
        ASSERT_EQ(std::sscanf(Gate()->drill->text.c_str(), "%dx%d=", &a, &b), 2);
        for (Engine::Button* key : Gate()->KeysFor(right ? a * b : a * b + 1)) Tap(key->gameObject());
    }
    // Goes from the for-parents button through the gate and the menu to the settings, so the
    // current scene must have that button. Returns null if the window did not open; callers assert
    // on it before use.
    TuvoCore::ParentsSettingsWindow* OpenSettings() {
        // ASSERT macros return without a value, which a function returning a pointer does not
        // allow, so the steps sit in a void lambda. A failure in it skips its remaining steps, and
        // the lookup below still runs.
        [&] {
            Tap(InScene(OverlayTemplates::kForParentsButtonName));
            AnswerGate(true);
            GameObject* menu = OpenWindow("ForParents");
            ASSERT_NE(menu, nullptr);
            app->Step(12);
            Tap(menu->FindDescendant("Settings"));
            app->Step(2);
        }();
        GameObject* window = OpenWindow("ParentsSettings");
        return window ? window->GetComponent<TuvoCore::ParentsSettingsWindow>() : nullptr;
    }
    // A point on the slider's track at `share` of its width from the left edge.
    static Engine::Vector2 OnTrack(const Engine::Slider* slider, float share) {
        // With a track starting at x = 100 and 400 wide, a share of 0.25 gives x = 200. The share
        // counts from the left edge in right-to-left languages too.
        const Engine::Rect r = slider->transform()->WorldRect();
        return {r.x + r.width * share, r.center().y};
    }
    static float MusicGain() { return TuvoCore::BackgroundMusic::instance()->player()->gain; }
    static float EffectsGain(int channel) { return TuvoCore::SoundManager::instance()->Channel(channel)->gain; }
    static GameObject* MoreGamesButton() { return InScene(MoreGamesButtonTemplate::kName); }
    void CloseAll() {
        // The window check comes before Back, since Back on Home with nothing open brings up the
        // exit question. The limit of four keeps a window that will not close from hanging the
        // test.
        for (int i = 0; i < 4 && Windows()->GetActiveWindow(); ++i) {
            app->Back();
            app->Step(2);
        }
    }

    // Declared before app, so it is made first and outlasts it.
    TestSupport::TempHome home;
    std::unique_ptr<TestSupport::HeadlessApp> app;
    std::vector<std::vector<std::string>> launches;
};

TEST_F(ParentsSettingsScenario, SlidersChangeTheGainsAtOnceAndAreKeptAcrossARestart) {
    ASSERT_NO_FATAL_FAILURE(Start());
    TuvoCore::ParentsSettingsWindow* settings = OpenSettings();
    ASSERT_NE(settings, nullptr);
    // Nothing is stored yet, so this is the default: full volume.
    EXPECT_FLOAT_EQ(settings->musicSlider->value(), 1.f);
    Engine::Slider* music = settings->musicSlider.get();

    // The press sets the value under the finger, the drag follows it, both heard that frame.
    Press(OnTrack(music, 0.25f));
    app->Step();
    EXPECT_NEAR(MusicGain(), 0.25f, 0.01f);
    // The gain has to reach the voices already sounding, not just the player. The check is an
    // upper bound, 0.25 plus the 0.01 tolerance, so a voice may be quieter.
    for (const auto& voice : Engine::AudioSystem::Voices(TuvoCore::BackgroundMusic::instance()->player()))
        EXPECT_LE(voice.level, 0.26f);
    Move(OnTrack(music, 0.32f));
    app->Step();
    Move(OnTrack(music, 0.4f));
    app->Step();
    EXPECT_NEAR(MusicGain(), 0.4f, 0.01f);
    // This can be checked by the key's absence because SetUp emptied the preferences and nothing
    // has let go of the slider before.
    EXPECT_FALSE(Engine::PlayerPrefs::HasKey(kMusicKey)) << "stored when the finger lets go, not every frame";
    Release(OnTrack(music, 0.4f));
    app->Step();
    EXPECT_NEAR(Engine::PlayerPrefs::GetFloat(kMusicKey), 0.4f, 0.01f);

    Tap(settings->effectsSlider->gameObject());
    EXPECT_NEAR(EffectsGain(0), 0.5f, 0.01f);
    // The stored value itself is kept, so after the restart it can be compared to 1e-4 instead of
    // the 0.01 allowed for where the finger lands.
    const float effects = Engine::PlayerPrefs::GetFloat(kEffectsKey);
    EXPECT_NEAR(effects, 0.5f, 0.01f);

    // From here settings and music point into the app that is gone; settings is fetched again
    // below before it is used.
    ASSERT_NO_FATAL_FAILURE(Start());
    EXPECT_NEAR(MusicGain(), 0.4f, 0.01f);
    EXPECT_NEAR(EffectsGain(0), effects, 1e-4);
    // A channel made later takes the setting too.
    TuvoCore::SoundManager::instance()->Play(ArtCatalog::Sounds::kWindowOpen, 1, 1, 5);
    EXPECT_NEAR(EffectsGain(5), effects, 1e-4);
    settings = OpenSettings();
    ASSERT_NE(settings, nullptr);
    EXPECT_NEAR(settings->musicSlider->value(), 0.4f, 0.01f);
    EXPECT_NEAR(settings->effectsSlider->value(), effects, 1e-4);
}

TEST_F(ParentsSettingsScenario, TheTapSwitchStoresItsKeyAndShowsItAgain) {
    ASSERT_NO_FATAL_FAILURE(Start());
    TuvoCore::ParentsSettingsWindow* settings = OpenSettings();
    ASSERT_NE(settings, nullptr);
    EXPECT_FALSE(settings->tapPutsItemOnToggle->isOn());
    Tap(settings->tapPutsItemOnToggle->gameObject());
    // The fallback of -1 tells a missing key apart from a stored 0.
    EXPECT_EQ(Engine::PlayerPrefs::GetInt(kTapKey, -1), 1);
    ASSERT_NO_FATAL_FAILURE(Start());
    settings = OpenSettings();
    ASSERT_NE(settings, nullptr);
    EXPECT_TRUE(settings->tapPutsItemOnToggle->isOn());
}

TEST_F(ParentsSettingsScenario, OtherGamesOffRemovesTheButtonAtOnceAndFetchesNothingNextTime) {
    ASSERT_NO_FATAL_FAILURE(Start());
    // Waits for the button as well as the catalogue; otherwise the button's absence later on would
    // prove nothing.
    ASSERT_TRUE(
        app->RunUntil([] { return MoreGamesButton() && TuvoCore::MoreGamesManager::instance()->IsReady(); }, 60000));
    EXPECT_GT(Engine::WebRequestLog::TotalStarted(), 0u) << "switched on, the catalogue is fetched";

    TuvoCore::ParentsSettingsWindow* settings = OpenSettings();
    ASSERT_NE(settings, nullptr);
    ASSERT_TRUE(settings->otherGamesToggle->isOn());
    Tap(settings->otherGamesToggle->gameObject());
    EXPECT_EQ(Engine::PlayerPrefs::GetInt(kOtherGamesKey, -1), 0);
    app->Step();
    EXPECT_EQ(MoreGamesButton(), nullptr);
    // Checked again with the windows closed, in case returning to Home brings the button back.
    CloseAll();
    EXPECT_EQ(MoreGamesButton(), nullptr);

    ASSERT_NO_FATAL_FAILURE(Start());
    // Gives the new run time to start a fetch; a count of zero right after booting would say
    // little. The count belongs to this run, as the first one ended above zero.
    app->Step(120);
    EXPECT_EQ(MoreGamesButton(), nullptr);
    EXPECT_EQ(Engine::WebRequestLog::TotalStarted(), 0u);
}

// "Clear cached images" takes the pictures of the maker's games off the device; for the rest
// of the run the more-games button and window still show them (fetched again), never blanks.
TEST_F(ParentsSettingsScenario, AfterClearingCachedImagesTheOtherGamesStillShowTheirPictures) {
    ASSERT_NO_FATAL_FAILURE(Start());
    ASSERT_TRUE(
        app->RunUntil([] { return MoreGamesButton() && TuvoCore::MoreGamesManager::instance()->IsReady(); }, 60000));
    TuvoCore::FileManager* cache = TuvoCore::FileManager::instance().get();
    // There must be pictures to clear, or the empty list after the tap would pass by itself.
    ASSERT_GT(cache->StoredImagesCount(), 0);
    ASSERT_NE(OpenSettings(), nullptr);
    app->Step(12);
    Tap(OpenWindow("ParentsSettings")->FindDescendant("DataReport"));
    app->Step(12);
    GameObject* report = OpenWindow("DataReport");
    ASSERT_NE(report, nullptr);
    Tap(report->FindDescendant("ClearCachedImages"));
    // Checked straight after the tap, before further frames can fetch the pictures again.
    EXPECT_EQ(cache->GetFilesList().size(), 0u) << "the cached images are gone from the device";
    CloseAll();

    // Home again after a visit to the girls: the button shows a game's icon again.
    Engine::SceneManager::LoadScene("CharacterSelect");
    app->Step(60);
    app->Back();
    auto showsAGame = [] {
        const GameObject* button = MoreGamesButton();
        const auto* image = button ? button->GetComponent<Engine::Image>() : nullptr;
        if (!image || !image->sprite || !TuvoCore::MoreGamesManager::instance()->IsReady()) return false;
        for (const auto& game : TuvoCore::MoreGamesManager::instance()->GetActivePromoGames())
            if (const auto icon = game->GetIconSprite(); icon && icon->texture() == image->sprite->texture())
                return true;
        return false;
    };
    ASSERT_TRUE(app->RunUntil(showsAGame, 600)) << "the more-games button shows a blank picture";
    app->Step(60);
    Tap(MoreGamesButton());
    app->Step(30);
    GameObject* window = OpenWindow("MoreGames");
    ASSERT_NE(window, nullptr);
    // A reference into the window's component, good only while that window stays open.
    const auto& banners = window->GetComponent<TuvoCore::MoreGames>()->wideBanners;
    ASSERT_FALSE(banners.empty());
    for (const auto& banner : banners) EXPECT_TRUE(banner->bannerImage->sprite) << banner->gameId << " is blank";
    EXPECT_GT(cache->StoredImagesCount(), 0) << "the pictures were fetched again";
}

TEST_F(ParentsSettingsScenario, RightToLeftMirrorsTheRowsTheSlidersAndTheSwitches) {
    ASSERT_NO_FATAL_FAILURE(Start());
    auto* localization = TuvoCore::LocalizationManager::instance().get();
    // Settles on the first right-to-left language met: once it is set, the check on
    // currentLanguage skips the others.
    for (const auto& [country, languages] : localization->GetSupportedCountries())
        for (const auto& language : languages.supportedLanguages)
            if (language.isRTL && !localization->currentLanguage.isRTL) localization->SetLanguage(country, language);
    ASSERT_TRUE(localization->currentLanguage.isRTL);
    // Loads Home anew so that it is built with the language already changed.
    Engine::SceneManager::LoadScene("Home");
    app->Step(60);
    TuvoCore::ParentsSettingsWindow* settings = OpenSettings();
    ASSERT_NE(settings, nullptr);
    for (const char* row : {"Music", "OtherGames"}) {
        GameObject* object = settings->gameObject()->FindDescendant(row);
        ASSERT_NE(object, nullptr) << row;
        const float caption = object->FindDescendant("Caption")->transform()->WorldRect().center().x;
        const float control = object->FindDescendant("Control")->transform()->WorldRect().center().x;
        EXPECT_GT(caption, control) << row << ": the caption reads first, from the right";
    }
    // Full volume fills from the right; a tap near the left edge turns it almost down.
    Engine::Slider* music = settings->musicSlider.get();
    Press(OnTrack(music, 0.1f));
    app->Step();
    Release(OnTrack(music, 0.1f));
    app->Step();
    // The value is measured from the right here, so a point at 0.1 of the width from the left edge
    // gives 1 - 0.1 = 0.9.
    EXPECT_NEAR(music->value(), 0.9f, 0.01f);
    const Engine::Rect knob = settings->otherGamesToggle->knob->WorldRect();
    const Engine::Rect track = settings->otherGamesToggle->transform()->WorldRect();
    EXPECT_NEAR(knob.x, track.x, 1.f) << "switched on, the knob sits at the left end";
}

// The second visit to the photo frame opens the catalogue by itself, unless switched off.
struct PopupCase {
    // The setting stored before the game starts; opens is whether the catalogue window is then
    // expected.
    bool show;
    bool opens;
};
class OtherGamesPopup : public ParentsSettingsScenario, public ::testing::WithParamInterface<PopupCase> {};

TEST_P(OtherGamesPopup, TheSecondVisitOpensTheCatalogueOnlyWhenSwitchedOn) {
    {
        Engine::EngineContext context(TuvoCore::GameSession::AddTo);
        Engine::PlayerPrefs::SetInt(kOtherGamesKey, GetParam().show ? 1 : 0);
        // One visit is already counted, which makes the Snapshot scene loaded below the second.
        Engine::PlayerPrefs::SetInt(SnapshotManager::kSessionsPlayedKey, 1);
        Engine::PlayerPrefs::Save();
    }
    ASSERT_NO_FATAL_FAILURE(Start());
    // Switched on, the catalogue must be ready before the visit; switched off, there is nothing to
    // wait for and a few frames are enough.
    if (GetParam().show)
        ASSERT_TRUE(app->RunUntil([] { return TuvoCore::MoreGamesManager::instance()->IsReady(); }, 60000));
    else
        app->Step(30);
    Engine::SceneManager::LoadScene("Snapshot");
    app->Step(60);
    EXPECT_EQ(OpenWindow("MoreGames") != nullptr, GetParam().opens);
    // Checks both directions: requests were made when switched on, and none at all when switched
    // off, even after the visit.
    EXPECT_EQ(Engine::WebRequestLog::TotalStarted() > 0, GetParam().show);
}

INSTANTIATE_TEST_SUITE_P(Switch, OtherGamesPopup, ::testing::Values(PopupCase{true, true}, PopupCase{false, false}),
                         [](const auto& info) { return info.param.show ? std::string("On") : std::string("Off"); });

}  // namespace

// The children's speaker button on the play and photo screens mutes the music, not the effects,
// and gives back the volume it had; the parents' slider and the button always show the same.
TEST_F(ParentsSettingsScenario, TheSpeakerButtonAndTheMusicSliderAgree) {
    {
        Engine::EngineContext context(TuvoCore::GameSession::AddTo);
        Engine::PlayerPrefs::Reload();
        // A volume other than the default of 1, so that unmuting to 0.7 shows the earlier value
        // returning and not a reset to full.
        Engine::PlayerPrefs::SetFloat(kMusicKey, 0.7f);
        Engine::PlayerPrefs::Save();
    }
    ASSERT_NO_FATAL_FAILURE(Start("Play"));
    // Searched for on each call, because the button belongs to the scene and the test moves from
    // Play to Snapshot.
    auto speaker = [] { return InScene("musicButton"); };
    auto shows = [&] { return speaker()->GetComponent<Engine::Image>()->sprite->name(); };
    ASSERT_NE(speaker(), nullptr);
    EXPECT_EQ(shows(), "music_on");
    Tap(speaker());
    EXPECT_FLOAT_EQ(MusicGain(), 0.f);
    EXPECT_FLOAT_EQ(EffectsGain(0), 1.f) << "the effects stay";
    // Muting is stored as a volume of 0 under the same key the slider uses, which is how the two
    // can agree.
    EXPECT_FLOAT_EQ(Engine::PlayerPrefs::GetFloat(kMusicKey), 0.f);
    EXPECT_EQ(shows(), "music_off");
    Tap(speaker());
    EXPECT_NEAR(MusicGain(), 0.7f, 1e-4) << "unmuted, the music comes back as loud as it was";
    EXPECT_EQ(shows(), "music_on");
    // Leaves the music muted for the restart that follows.
    Tap(speaker());

    ASSERT_NO_FATAL_FAILURE(Start("Snapshot"));
    app->Step(120);
    EXPECT_EQ(shows(), "music_off") << "muted is kept";
    TuvoCore::ParentsSettingsWindow* settings = OpenSettings();
    ASSERT_NE(settings, nullptr);
    EXPECT_FLOAT_EQ(settings->musicSlider->value(), 0.f) << "the slider shows the muted music";
    Engine::Slider* music = settings->musicSlider.get();
    Press(OnTrack(music, 0.5f));
    app->Step();
    EXPECT_EQ(shows(), "music_on") << "the button follows the slider under the finger";
    Release(OnTrack(music, 0.5f));
    app->Step();
    CloseAll();
    // Mutes and unmutes after the slider was moved: the volume given back must be the new 0.5, not
    // the 0.7 remembered from before.
    Tap(speaker());
    EXPECT_FLOAT_EQ(MusicGain(), 0.f);
    Tap(speaker());
    EXPECT_NEAR(MusicGain(), 0.5f, 0.01f) << "the slider's volume is the one given back";
    settings = OpenSettings();
    ASSERT_NE(settings, nullptr);
    EXPECT_NEAR(settings->musicSlider->value(), 0.5f, 0.01f);
}
