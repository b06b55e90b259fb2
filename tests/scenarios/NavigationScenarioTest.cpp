#include <gtest/gtest.h>

#include "core/ScreenLoader.h"
#include "engine/data/PlayerPrefs.h"
#include "engine/os/AppPaths.h"
#include "engine/scene/SceneManager.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "play/stage/GamePlayManager.h"
#include "scenes/SceneBuilders.h"
#include "support/HeadlessApp.h"
#include "support/TempHome.h"
#include "tables/GameIdentity.h"
#include "windows/WindowManager.h"

using namespace TuvoCore;

namespace {

// The whole game from its first scene, headless, played by tapping what a child sees.
class Navigation : public ::testing::Test {
protected:
    // Stored preferences are not deleted here; the temporary home, new for each test, is what
    // keeps one test's choice out of the next.
    void SetUp() override {
        Engine::AppPaths::SetIdentity(GameIdentity::kCompanyName, GameIdentity::kProductName);
        Engine::PlayerPrefs::Reload();
        SceneBuilders::RegisterScenes();
        ASSERT_TRUE(app.Boot(SceneBuilders::BuildList(), 540, 960));
    }
    void TearDown() override { Engine::AppPaths::SetIdentity("", ""); }

    static std::string ActiveScene() {
        Engine::Scene* s = Engine::SceneManager::GetActiveScene();
        return s ? s->name() : "";
    }
    static bool Settled() {
        TuvoCore::ScreenLoader* loader = TuvoCore::ScreenLoader::instance().get();
        return loader && !loader->IsLoadingScreen();
    }
    // Waits for a scene to be in view with no change running.
    bool ReachScene(const std::string& name, int maxFrames = 1200) {
        return app.RunUntil([&] { return ActiveScene() == name && Settled(); }, maxFrames);
    }
    Engine::GameObject* Find(const std::string& path) const {
        return Engine::SceneManager::GetActiveScene()->Find(path);
    }
    void Tap(Engine::GameObject* g) {
        ASSERT_NE(g, nullptr);
        const Engine::Vector3 p = g->transform()->position();
        app.Press(p.x, app.height() - p.y);
        app.Step();
        app.Release(p.x, app.height() - p.y);
        app.Step();
    }

    TestSupport::TempHome home;
    TestSupport::HeadlessApp app;
};

// A screen left behind takes its pictures out of memory: the home background, shown only there,
// is not kept by the asset cache once the selection screen stands; it is read again on return.
TEST_F(Navigation, TheScreenLeftBehindLetsItsPicturesGo) {
    ASSERT_TRUE(ReachScene("Home"));
    auto* background = Find("Canvas/HomeScreen")->GetComponentInChildren<Engine::Image>();
    ASSERT_TRUE(background && background->sprite);
    const std::weak_ptr<Engine::Sprite> homePicture = background->sprite;
    Tap(Find("Canvas/HomeScreen/playButton"));
    ASSERT_TRUE(ReachScene("CharacterSelect"));
    app.Step(2);
    EXPECT_TRUE(homePicture.expired()) << "the home screen's background stays decoded behind the selection";
}

TEST_F(Navigation, HomeToSelectionToPlayStoresTheTappedGirl) {
    ASSERT_TRUE(ReachScene("Home"));
    Tap(Find("Canvas/HomeScreen/playButton"));
    ASSERT_TRUE(ReachScene("CharacterSelect"));
    Tap(Find("Canvas/CharacterSelectScreen/character4"));
    ASSERT_TRUE(ReachScene("Play"));
    EXPECT_EQ(Engine::PlayerPrefs::GetInt("character index", 0), 4);
    GamePlayManager* m = GamePlayManager::instance().get();
    ASSERT_NE(m, nullptr);
    ASSERT_TRUE(m->characterImage->sprite);
    EXPECT_EQ(m->characterImage->sprite->name(), "girl4");
    // The rest position is read again once the slide has put the stage in place.
    EXPECT_EQ(m->screenStartPos, m->screen->transform()->position());

    // The category button opens the category window by name; the back key closes it again.
    Tap(m->categoryButton->gameObject());
    TuvoCore::WindowManager* windows = TuvoCore::WindowManager::instance().get();
    ASSERT_NE(windows, nullptr);
    EXPECT_NE(windows->gameObject()->FindDescendant("Categories"), nullptr);
    app.Back();
    app.Step(2);
    EXPECT_EQ(windows->gameObject()->FindDescendant("Categories"), nullptr);

    Tap(m->homeButton.get());
    EXPECT_TRUE(ReachScene("Home"));
}

TEST_F(Navigation, TheSecondOfTwoQuickTapsIsIgnored) {
    ASSERT_TRUE(ReachScene("Home"));
    Tap(Find("Canvas/HomeScreen/playButton"));
    ASSERT_TRUE(ReachScene("CharacterSelect"));
    // Both are looked up before the first tap, because that tap starts the change of scene.
    Engine::GameObject* second = Find("Canvas/CharacterSelectScreen/character2");
    Engine::GameObject* fifth = Find("Canvas/CharacterSelectScreen/character5");
    Tap(second);
    Tap(fifth);  // the slide to the play screen has begun
    ASSERT_TRUE(ReachScene("Play"));
    // A 5 here would mean that the second tap had got through during the slide.
    EXPECT_EQ(Engine::PlayerPrefs::GetInt("character index", 0), 2);
}

TEST_F(Navigation, BackFromSelectionReturnsHome) {
    ASSERT_TRUE(ReachScene("Home"));
    Tap(Find("Canvas/HomeScreen/playButton"));
    ASSERT_TRUE(ReachScene("CharacterSelect"));
    Tap(Find("Canvas/CharacterSelectScreen/backButton"));
    EXPECT_TRUE(ReachScene("Home"));
    // HasKey is asked because GetInt with a fallback could not tell a missing choice from a stored
    // one of the same value.
    EXPECT_FALSE(Engine::PlayerPrefs::HasKey("character index"));
}

}  // namespace
