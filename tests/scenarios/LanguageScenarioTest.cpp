#include <gtest/gtest.h>

#include <string>

#include "content/GameIdentity.h"
#include "content/SceneBuilders.h"
#include "core/ScreenLoader.h"
#include "platform/AppPaths.h"
#include "platform/GameObject.h"
#include "platform/PlayerPrefs.h"
#include "platform/SceneManager.h"
#include "platform/SystemDialog.h"
#include "support/HeadlessApp.h"
#include "support/TempHome.h"

namespace {

// The language chooser opened from the home screen's flag button, headless.
class LanguageScenario : public ::testing::Test {
protected:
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

    static bool ChooserOpen() { return Engine::SceneManager::GetSceneByName("Languages") != nullptr; }
    bool ReachHome() {
        return app.RunUntil(
            [] {
                Engine::Scene* s = Engine::SceneManager::GetActiveScene();
                TuvoCore::ScreenLoader* loader = TuvoCore::ScreenLoader::instance.get();
                return s && s->name() == "Home" && loader && !loader->IsLoadingScreen() && !ChooserOpen();
            },
            1200);
    }
    Engine::GameObject* Find(const std::string& scene, const std::string& path) const {
        Engine::Scene* s = Engine::SceneManager::GetSceneByName(scene);
        return s ? s->Find(path) : nullptr;
    }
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
    EXPECT_TRUE(Engine::SystemDialog::Shown().empty()) << "the exit dialog was shown";

    // Closed, the chooser hands the back key back: at home it asks before leaving again.
    Engine::SystemDialog::ScriptAnswer(Engine::DialogChoice::No);
    app.Back();
    app.Step(3);
    EXPECT_EQ(Engine::SystemDialog::Shown().size(), 1u);
}

}  // namespace
