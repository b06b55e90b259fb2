/*
 * Drives the language chooser with taps and the back key, then reads the texts and fonts that
 * result. Choosing Hebrew takes two taps in the same container, first the country and then its
 * language, after which the tests wait for the home screen to return. They then look at dialogs,
 * captions and a later scene to see that the new language reached them. Expected Hebrew strings
 * are in drawing order, with the letters reversed from how they are typed.
 */
#include <gtest/gtest.h>

#include <string>

#include "core/ScreenLoader.h"
#include "engine/data/PlayerPrefs.h"
#include "engine/os/AppPaths.h"
#include "engine/os/SystemDialog.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/SceneManager.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "localization/LocalizationManager.h"
#include "scenes/SceneBuilders.h"
#include "support/HeadlessApp.h"
#include "support/TempHome.h"
#include "tables/GameIdentity.h"
#include "windows/AndroidDialog.h"
#include "windows/ExitDialog.h"
#include "windows/WindowManager.h"

using namespace TuvoCore;

namespace {

// The language chooser opened from the home screen's flag button, headless.
class LanguageScenario : public ::testing::Test {
protected:
    // The dialog script and record are emptied first, so a later check that no system dialog was
    // shown speaks for this test alone. Scenes are registered before the app boots from the build
    // list.
    void SetUp() override {
        Engine::AppPaths::SetIdentity(GameIdentity::kCompanyName, GameIdentity::kProductName);
        Engine::PlayerPrefs::Reload();
        Engine::SystemDialog::ClearScript();
        Engine::SystemDialog::ClearShown();
        SceneBuilders::RegisterScenes();
        ASSERT_TRUE(app.Boot(SceneBuilders::BuildList(), 720, 1280));
        ASSERT_TRUE(ReachHome());
    }
    void TearDown() override {
        Engine::SystemDialog::ClearScript();
        Engine::AppPaths::SetIdentity("", "");
    }

    // The chooser is a scene of its own, loaded beside the home screen, so it is open exactly
    // while a scene of that name is found.
    static bool ChooserOpen() { return Engine::SceneManager::GetSceneByName("Languages") != nullptr; }
    // Home can be the active scene while the chooser is still loaded over it, so the chooser must
    // be gone too. Null scenes and loaders count as not ready yet, and the wait ends after 1200
    // frames.
    bool ReachHome() {
        return app.RunUntil(
            [] {
                Engine::Scene* s = Engine::SceneManager::GetActiveScene();
                TuvoCore::ScreenLoader* loader = TuvoCore::ScreenLoader::instance().get();
                return s && s->name() == "Home" && loader && !loader->IsLoadingScreen() && !ChooserOpen();
            },
            1200);
    }
    Engine::GameObject* Find(const std::string& scene, const std::string& path) const {
        Engine::Scene* s = Engine::SceneManager::GetSceneByName(scene);
        return s ? s->Find(path) : nullptr;
    }
    // Objects measure y from the bottom and the pointer from the top, hence the flip: at height
    // 1280, y = 200 is pressed at 1080. The position is copied once, so the release lands in the
    // same place even if the press moves the object. A failed assertion leaves this helper but not
    // its caller.
    void Tap(Engine::GameObject* g) {
        ASSERT_NE(g, nullptr);
        const Engine::Vector3 p = g->transform()->position();
        app.Press(p.x, app.height() - p.y);
        app.Step();
        app.Release(p.x, app.height() - p.y);
        app.Step();
    }
    void OpenChooser() {
        app.Step(2);  // the overlay's flag button appears at the home screen's first frames
        Tap(Find("Home", "HomeOverlay/LanguagesButton"));
        ASSERT_TRUE(app.RunUntil(ChooserOpen, 60));
        app.Step(60);  // the list and the close button have popped in
    }

    // The gate of the popup layer, shown from the home screen's padlock and dismissed by the
    // back key; returns its title text while it showed.
    std::string ShowAndDismissGate() {
        Tap(Find("Home", "HomeOverlay/ForParentsButton"));
        app.Step(30);
        TuvoCore::WindowManager* windows = TuvoCore::WindowManager::instance().get();
        Engine::GameObject* title = windows ? windows->gameObject()->FindDescendant("Title") : nullptr;
        // EXPECT is used because a fatal assertion cannot return from a function with a result;
        // the null cases below then give an empty string.
        EXPECT_NE(title, nullptr);
        // Kept in the fixture so that a test can still read the title's font after the gate is
        // dismissed.
        gateTitle = title ? title->GetComponent<Engine::Text>() : nullptr;
        const std::string shown = gateTitle ? gateTitle->text : "";
        app.Back();
        app.Step(60);
        return shown;
    }
    static TuvoCore::ExitDialog* ExitDialog() {
        return TuvoCore::WindowManager::instance()->androidDialog->exitDialog.get();
    }
    // The same lookup serves both levels of the chooser: countries at first, then the languages of
    // the tapped country. An index past the end gives null, which Tap reports.
    Engine::GameObject* Cube(int index) const {
        Engine::GameObject* container = Find("Languages", "Canvas/LanguagesScreen/FlagsContainer");
        return container && index < container->childCount() ? container->GetChild(index) : nullptr;
    }
    static Engine::FontPtr HebrewFont() {
        const auto* font = TuvoCore::LocalizationManager::instance()->GetLocalizationFont(
            TuvoCore::LocalizationManager::FontType::Hebrew);
        return font ? font->defaultFont : nullptr;
    }

    // Not owned, and null until ShowAndDismissGate has run; each call replaces it.
    Engine::Text* gateTitle = nullptr;
    TestSupport::TempHome home;
    TestSupport::HeadlessApp app;
};

TEST_F(LanguageScenario, TheBackKeyClosesTheChooserAndStaysHome) {
    OpenChooser();
    app.Back();
    ASSERT_TRUE(app.RunUntil([] { return !ChooserOpen(); }, 10));
    app.Step(5);
    EXPECT_EQ(Engine::SceneManager::GetActiveScene()->name(), "Home");
    EXPECT_NE(Find("Home", "Canvas/HomeScreen/playButton"), nullptr);
    // One back press must do one thing: close the chooser without also reaching the home screen's
    // exit question.
    EXPECT_FALSE(ExitDialog()->IsShown()) << "the exit dialog was shown";

    // Closed, the chooser hands the back key back: at home it asks before leaving again.
    app.Back();
    app.Step(3);
    EXPECT_TRUE(ExitDialog()->IsShown());
}

TEST_F(LanguageScenario, TheExitDialogSpeaksTheLanguageChosenSinceStartUp) {
    app.Back();
    app.Step(3);
    ASSERT_TRUE(ExitDialog()->IsShown());
    // Reading the English title first shows that the same dialog changes language later, and was
    // not in Hebrew from the start.
    EXPECT_EQ(ExitDialog()->title->text, "Leave the game?");
    app.Back();  // no
    app.Step(3);
    OpenChooser();
    Tap(Cube(1));
    app.Step(5);
    Tap(Cube(0));  // Hebrew
    ASSERT_TRUE(ReachHome());
    app.Step(3);
    app.Back();
    app.Step(3);
    ASSERT_TRUE(ExitDialog()->IsShown());
    // "לצאת מהמשחק?" drawn right to left, in the Hebrew font; the answers too.
    EXPECT_EQ(ExitDialog()->title->text, "?\u05E7\u05D7\u05E9\u05DE\u05D4\u05DE \u05EA\u05D0\u05E6\u05DC");
    EXPECT_EQ(ExitDialog()->title->font, HebrewFont());
    // The typed order is U+05DB U+05DF; stored for drawing it is U+05DF U+05DB.
    EXPECT_EQ(ExitDialog()->yesText->text, "\u05DF\u05DB");
    EXPECT_EQ(ExitDialog()->noText->text, "\u05D0\u05DC");
    EXPECT_TRUE(Engine::SystemDialog::Shown().empty());
}

TEST_F(LanguageScenario, ChoosingHebrewBringsHomeBackInHebrewAndTheGateFollows) {
    app.Step(2);
    EXPECT_EQ(ShowAndDismissGate(), "Ask a grown-up");
    OpenChooser();
    Tap(Cube(1));  // Israel: Hebrew, and Arabic coming soon
    app.Step(5);
    Tap(Cube(0));  // Hebrew
    ASSERT_TRUE(ReachHome());
    app.Step(3);
    // The default of 0 differs from 17, so a choice that was not stored fails here.
    EXPECT_EQ(Engine::PlayerPrefs::GetInt("tuvocore_language", 0), 17);

    Engine::GameObject* label = Find("Home", "Canvas/HomeScreen/playLabel");
    ASSERT_NE(label, nullptr);
    const Engine::Text* caption = label->GetComponent<Engine::Text>();
    EXPECT_EQ(caption->text, "\u05E7\u05D7\u05E9\u05DC");  // "to play", drawn right to left
    EXPECT_EQ(caption->font, HebrewFont());
    EXPECT_EQ(caption->alignment, Engine::TextAnchor::MiddleCenter);  // centred captions stay centred

    // The gate was made once at start-up; shown again, it speaks the new language.
    const std::string title = ShowAndDismissGate();
    EXPECT_NE(title, "Ask a grown-up");
    // A part of the title is searched for, so the rest of its wording may change without breaking
    // the test.
    EXPECT_NE(title.find("\u05D4\u05E8\u05D6\u05E2"), std::string::npos) << title;  // "help", drawn right to left
    ASSERT_NE(gateTitle, nullptr);
    EXPECT_EQ(gateTitle->font, HebrewFont());
}

TEST_F(LanguageScenario, ChoosingHebrewShowsTheSelectionTitleInHebrew) {
    OpenChooser();
    Tap(Cube(1));
    app.Step(5);
    Tap(Cube(0));
    ASSERT_TRUE(ReachHome());
    // Loaded directly, without the play button, since what matters is that a scene built after the
    // choice picks up the language.
    Engine::SceneManager::LoadScene("CharacterSelect");
    // Waits for the name alone, at most 60 frames; the 3 frames that follow give the title time to
    // be filled in.
    ASSERT_TRUE(app.RunUntil([] { return Engine::SceneManager::GetActiveScene()->name() == "CharacterSelect"; }, 60));
    app.Step(3);
    Engine::GameObject* title = Engine::SceneManager::GetActiveScene()->Find("Canvas/CharacterSelectScreen/title");
    ASSERT_NE(title, nullptr);
    const Engine::Text* text = title->GetComponent<Engine::Text>();
    EXPECT_EQ(text->font, HebrewFont());
    EXPECT_NE(text->text.find("\u05D4\u05E8\u05D1\u05D7"), std::string::npos)
        << text->text;  // "friend", drawn right to left
}

}  // namespace
