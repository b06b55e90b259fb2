// A girl's look is kept: dressed and made up through real pointer input, she shows the same
// look after home, back, play again, a restart and on another screen shape.
#include <cstring>
#include <filesystem>
#include <fstream>

#include "core/ScreenLoader.h"
#include "engine/base/Log.h"
#include "engine/data/DataFiles.h"
#include "engine/scene/Application.h"
#include "engine/scene/Runtime.h"
#include "play/looks/LookKeeper.h"
#include "play/looks/LookStore.h"
#include "play/studio/SnapshotManager.h"
#include "scenarios/DressUpFixture.h"
#include "support/GameScenario.h"

using namespace TuvoCore;

namespace {

namespace fs = std::filesystem;
using Engine::Vector2;

// Adds the way through the whole game to the dressing gestures of DressUpScenario. DressHer and
// ExpectDressed belong together: the art names checked in one follow from the choices made in the
// other, and from girl 3.
class KeptLook : public DressUpScenario {
protected:
    void SetUp() override { DressUpScenario::SetUp(); }
    // The play screen keeps the look as it closes, while the game still has its folders.
    void TearDown() override {
        app.Restart();
        DressUpScenario::TearDown();
    }

    // The whole game from its start, on the home screen.
    void OpenGame(int width = 540, int height = 960) {
        ASSERT_TRUE(GameScenario::BootInto(app, "Home", width, height));
        ASSERT_TRUE(Reach("Home"));
    }
    // A quit as the system does it, then a fresh start of the game on a screen of this shape.
    void Restart(int width = 540, int height = 960) {
        // The quit is announced while the game is still running, so that it can react before it is
        // taken down. The preferences are then read anew for the next start.
        Engine::Application::NotifyQuit();
        app.Restart();
        Engine::PlayerPrefs::Reload();
        OpenGame(width, height);
    }
    static std::string Active() {
        Engine::Scene* s = Engine::SceneManager::GetActiveScene();
        return s ? s->name() : "";
    }
    // The scene's name alone is not enough: the loader has to exist and its loading screen has to
    // be gone before the next tap.
    bool Reach(const std::string& scene) {
        return app.RunUntil(
            [&] {
                auto* loader = TuvoCore::ScreenLoader::instance().get();
                return Active() == scene && loader && !loader->IsLoadingScreen();
            },
            600);
    }
    // Passes the world position on without turning y over, unlike the Tap of the gallery tests,
    // which calls the app's own pointer input.
    void Tap(Engine::GameObject* g) {
        ASSERT_NE(g, nullptr);
        const auto p = g->transform()->position();
        Press({p.x, p.y});
        app.Step();
        Release({p.x, p.y});
        app.Step();
    }
    Engine::GameObject* Find(const std::string& path) { return Engine::SceneManager::GetActiveScene()->Find(path); }
    // Has to start on Home. Sounds gathered on the way are dropped, so a test hears just what
    // happens on the play screen.
    void ChooseGirl(int n) {
        Tap(Find("Canvas/HomeScreen/playButton"));
        ASSERT_TRUE(Reach("CharacterSelect"));
        Tap(Find("Canvas/CharacterSelectScreen/character" + std::to_string(n)));
        ASSERT_TRUE(Reach("Play"));
        sounds.clear();
    }
    void GoHome() {
        Tap(manager()->homeButton.get());
        ASSERT_TRUE(Reach("Home"));
    }

    // A top, a hat, blush and a hair colour, all put on through the strip.
    void DressHer() {
        Category(7);
        PullOut(5);
        GlideTo(OnCharacter(ArtCatalog::Slot::kTop));
        LetGo();
        Category(5);
        PullOut(2);
        GlideTo(OnCharacter({30, 440, 0, 0}));
        LetGo();
        Category(2);
        PullOut(3);
        GlideTo(Now("blush"));
        // Rubbing is what builds up the blush, and the alpha it reaches is part of the look that
        // has to come back.
        RubAround(Now("blush"), 30);
        LetGo();
        Category(4);
        PullOut(3);
        GlideTo(Now("hair"));
        LetGo();
        Wait(0.6);
    }
    // Reads the look from the running play screen, not from the file, so it needs that screen to
    // be open.
    Look Shown() const { return LookKeeper::instance()->Capture(); }

    // What a child sees of the look: the art on every part, the hat's place and the hands.
    void ExpectDressed(const Look& kept) {
        // Equal data could still be drawn with the wrong art, so the sprites are checked as well
        // as the look itself.
        const Look now = Shown();
        EXPECT_EQ(now, kept);
        // PullOut counts from 0 here: the fifth index in the strip is shirt 6.
        EXPECT_EQ(Part("top")->sprite->name(), "shirt_6");
        EXPECT_TRUE(Part("top")->enabled());
        EXPECT_TRUE(Part("hat")->gameObject()->activeSelf());
        EXPECT_EQ(Part("hat")->sprite->name(), "item_5_3");
        EXPECT_EQ(Part("blush")->sprite->name(), "item_2_3");
        EXPECT_NEAR(Part("blush")->color.a, kept.parts.at("blush").alpha, 1e-6);
        // The art is drawn for one girl: the last number is hers, as in girl3_hand below.
        EXPECT_EQ(Part("hair")->sprite->name(), "item_8_4_3");
        EXPECT_EQ(manager()->lastHands, 0) << "top 6 covers the forearms";
        EXPECT_EQ(manager()->characterHandsImage->sprite->name(), "girl3_hand");
    }
};

TEST_F(KeptLook, HerWholeLookComesBackAfterHomeBackPlayAgainAndARestart) {
    OpenGame();
    ChooseGirl(3);
    DressHer();
    const Look kept = Shown();
    ASSERT_EQ(kept.parts.size(), 4u) << "top, hat, blush and hair";
    EXPECT_GT(kept.parts.at("blush").alpha, 0.3f);

    GoHome();
    ChooseGirl(2);
    // Her look is captured between two visits to girl 3, so this also shows that the looks are not
    // mixed up.
    EXPECT_TRUE(Shown().parts.empty()) << "another girl has her own (bare) look";
    GoHome();
    ChooseGirl(3);  // the back key goes from play to selection ...
    app.Back();
    ASSERT_TRUE(Reach("CharacterSelect"));
    Tap(Find("Canvas/CharacterSelectScreen/character3"));
    ASSERT_TRUE(Reach("Play"));
    ExpectDressed(kept);

    Tap(manager()->cameraButton.get());  // ... the camera to the photo frame, play again home
    ASSERT_TRUE(Reach("Snapshot"));
    Wait(1.6);
    Engine::GameObject* snapshot = Find("SnapshotManager");
    ASSERT_NE(snapshot, nullptr);
    Tap(snapshot->GetComponent<SnapshotManager>()->playAgainButton.get());
    ASSERT_TRUE(Reach("Home"));
    ChooseGirl(3);
    ExpectDressed(kept);

    Restart();
    ChooseGirl(3);
    ExpectDressed(kept);
    // A message about the looks fails the test even when she comes back dressed correctly.
    EXPECT_FALSE(app.LogContains("looks"));
}

TEST_F(KeptLook, APlacedItemSitsOnTheSamePlaceOfHerOnAnotherScreenShape) {
    OpenGame();
    ChooseGirl(3);
    DressHer();
    const Look kept = Shown();
    // The place is kept in the coordinates of the hat's parent, so it does not depend on the size
    // of the screen.
    const Vector2 hatOnHer = kept.parts.at("hat").position;
    Restart(960, 540);  // landscape
    ChooseGirl(3);
    ExpectDressed(kept);
    const auto at = Part("hat")->transform()->localPosition();
    // Compared without a tolerance: the numbers have to survive writing and reading unchanged.
    EXPECT_EQ(Vector2(at.x, at.y), hatOnHer);
}

TEST_F(KeptLook, TheFileIsWrittenInTheBackgroundOnlyWhenTheLookChanged) {
    OpenGame();
    ChooseGirl(3);
    app.Step(5);
    // Waits for the background writer, otherwise a file still on its way could be missed.
    LookStore::FinishWriting();
    EXPECT_FALSE(fs::exists(LookStore::FilePath())) << "nothing changed, nothing written";
    Category(7);
    PullOut(5);
    GlideTo(OnCharacter(ArtCatalog::Slot::kTop));
    LetGo();
    // Gives the game a frame to notice the change before the writer is waited for.
    app.Step();
    LookStore::FinishWriting();
    ASSERT_TRUE(fs::exists(LookStore::FilePath()));
    LookStore::Looks looks;
    std::string error;
    std::ifstream in(LookStore::FilePath());
    // The extra brackets round the first iterator keep the line from being read as a function
    // declaration.
    const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    ASSERT_TRUE(LookStore::Decode(text, looks, error)) << error;
    EXPECT_EQ(looks.at(3).parts.at("top").item, 6);
}

// The name becomes part of the test's name, so it has to be unique and made of letters and digits.
struct BadFile {
    const char* name;
    const char* text;
};

// KeptLook itself takes no parameter, so the interface is added here and its plain tests stay as
// they are.
class DamagedLooks : public KeptLook, public ::testing::WithParamInterface<BadFile> {};

TEST_P(DamagedLooks, AreMovedAsideWithAWarningAndTheGirlsStartFresh) {
    // The file is put in place and the store reloaded before the game opens, so that the game
    // starts from this text.
    Engine::DataFiles::WriteAllBytes(LookStore::kFileName, GetParam().text, std::strlen(GetParam().text));
    LookStore::Reload();
    OpenGame();
    ChooseGirl(3);
    EXPECT_TRUE(Shown().parts.empty());
    // Her hair before any choice; DressHer would have made it item_8_4_3.
    EXPECT_EQ(Part("hair")->sprite->name(), "item_8_2_3");
    EXPECT_TRUE(Engine::Log::Contains("moved to", Engine::LogLevel::Warning));
    // The damaged file is renamed, not erased: its old path is free again and its content is still
    // there.
    EXPECT_TRUE(fs::exists(LookStore::FilePath() + ".damaged-1"));
    EXPECT_FALSE(fs::exists(LookStore::FilePath()));
}

// The cases fail at different depths: text that is not complete JSON, JSON of another kind, a
// version not known here, a number out of range and a value of the wrong type.
INSTANTIATE_TEST_SUITE_P(
    Files, DamagedLooks,
    ::testing::Values(
        BadFile{"Truncated", R"({"format":"tuvo-dress-up-looks","version":1,"girls":{"3":{"top":)"},
        BadFile{"Foreign", R"({"int":{"character index":3}})"},
        BadFile{"FutureVersion", R"({"format":"tuvo-dress-up-looks","version":2,"girls":{}})"},
        BadFile{"ItemOutOfRange", R"({"format":"tuvo-dress-up-looks","version":1,"girls":{"3":{"top":{"item":-4}}}})"},
        BadFile{"NotANumber",
                R"({"format":"tuvo-dress-up-looks","version":1,"girls":{"3":{"blush":{"item":2,"alpha":"x"}}}})"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(KeptLook, ArtThisBuildDoesNotHaveLeavesThePartBare) {
    // Item 9999 is a well-formed number, unlike the -4 above, so the file is accepted and the lack
    // shows when the art is looked up.
    const std::string text =
        R"({"format":"tuvo-dress-up-looks","version":1,"girls":{"3":{"top":{"item":9999},"wings":{"item":2}}}})";
    Engine::DataFiles::WriteAllBytes(LookStore::kFileName, text.data(), text.size());
    LookStore::Reload();
    OpenGame();
    ChooseGirl(3);
    EXPECT_FALSE(Part("top")->enabled());
    // One part without art does not cost her the others.
    EXPECT_TRUE(Part("wings")->enabled());
    EXPECT_TRUE(Engine::Log::Contains("no art", Engine::LogLevel::Warning));
}

}  // namespace
