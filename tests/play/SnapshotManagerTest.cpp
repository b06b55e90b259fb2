/*
 * Runs the snapshot scene in a headless app and checks what a player would notice: the visit
 * counters, the celebration, the picture file and a failed save. SetUp boots a cut-down start
 * scene and records the name of every sound played, Visit loads the snapshot scene, and Arrive
 * raises the event that lets the buttons appear. Tests that tap the picture button must call
 * Arrive first, because the button's parent has scale 0 until then. Preferences and the album are
 * stored outside the fixture, so SetUp clears them before each test.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "audio/SoundManager.h"
#include "core/ScreenLoader.h"
#include "engine/base/Log.h"
#include "engine/data/PlayerPrefs.h"
#include "engine/os/AppPaths.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/SceneManager.h"
#include "engine/ui/Button.h"
#include "play/studio/SnapshotManager.h"
#include "scenes/SceneBuilders.h"
#include "shell/EndSessionLayout.h"
#include "support/HeadlessApp.h"
#include "tables/ArtCatalog.h"
#include "tables/GameIdentity.h"
#include "windows/WindowManager.h"

using namespace TuvoCore;

namespace fs = std::filesystem;

namespace {

// The start scene's window manager has no such window, so each request for it leaves this message
// in the log, and counting the message counts the requests.
constexpr const char* kMoreGamesRequest = "No window found with name MoreGames";

int LogCount(const std::string& fragment) {
    int n = 0;
    // The comparison adds 1 or 0, so an entry counts once however often it contains the fragment.
    for (const Engine::LogEntry& e : Engine::Log::Captured()) n += e.message.find(fragment) != std::string::npos;
    return n;
}

// The snapshot scene opened straight from a start scene that brings up only the window
// manager and the sound service; the camera's arrival is raised by hand.
class SnapshotManagerTest : public ::testing::Test {
protected:
    void SetUp() override {
        Engine::AppPaths::SetIdentity(GameIdentity::kCompanyName, GameIdentity::kProductName);
        Engine::PlayerPrefs::Reload();
        Engine::PlayerPrefs::DeleteAll();
        std::error_code ec;
        // Also removes the plain file that the gallery failure test puts in the album's place.
        // With the error code overload, a failure here does not throw.
        fs::remove_all(fs::path(Engine::AppPaths::PicturesDir()) / GameIdentity::kProductName, ec);
        std::vector<Engine::SceneEntry> list = SceneBuilders::BuildList();
        // Replaces only how the first scene is built; the rest of the list, with the snapshot
        // scene in it, stays as the game has it.
        list[0].build = [](Engine::Scene&) {
            Engine::GameObject::Create("WindowManager")->AddComponent<TuvoCore::WindowManager>();
            Engine::GameObject::Create("SoundManager")->AddComponent<TuvoCore::SoundManager>();
        };
        ASSERT_TRUE(app.Boot(list, kWidth, kHeight));
        app.Step();
        soundToken_ = TuvoCore::SoundManager::playCalled().Add(
            [this](const std::string& clip, float, float, int32_t, bool) { sounds.push_back(clip); });
    }
    void TearDown() override {
        // The event is reached through a static call and its listener holds this fixture's
        // pointer, so it has to go before the fixture does.
        TuvoCore::SoundManager::playCalled().Remove(soundToken_);
        Engine::AppPaths::SetIdentity("", "");
    }

    static constexpr int kWidth = 540;
    static constexpr int kHeight = 960;

    SnapshotManager* Visit() {
        Engine::SceneManager::LoadScene("Snapshot");
        // The scene change gets two frames to take effect before the manager is looked up. The
        // result is null if the object is not there, so callers assert on it.
        app.Step(2);
        Engine::GameObject* g = Engine::SceneManager::GetActiveScene()->Find("SnapshotManager");
        return g ? g->GetComponent<SnapshotManager>() : nullptr;
    }
    // As the screen loader does when the change into the scene has ended, with nothing carried.
    void Arrive() {
        TuvoCore::ScreenLoader::OnEndLoadingScreenCallback().Raise(nullptr);
        // Long enough for the pop-in of the buttons to finish, so tests see them at their final
        // scale.
        app.Step(100);
    }
    void Tap(const Engine::GameObject* g) {
        Engine::Vector3 p = g->transform()->TransformPoint({0, 0, 0});
        // The transform measures y from the bottom and the pointer from the top, so a button at y
        // 200 is pressed at 960 - 200 = 760. The step between press and release gives each a frame
        // of its own.
        app.Press(p.x, kHeight - p.y);
        app.Step();
        app.Release(p.x, kHeight - p.y);
        app.Step();
    }

    TestSupport::HeadlessApp app;
    std::vector<std::string> sounds;

private:
    Engine::EventToken soundToken_ = 0;
};

TEST_F(SnapshotManagerTest, VisitsCountAndTheMoreGamesWindowIsAskedForOnTheSecondFifthAndEighth) {
    struct Row {
        bool moreGames;
        int sessionsAfter;
    };
    // The session count runs 1 to 7 and falls back to 0 on the eighth visit, which also asks for
    // the window. The cycle then starts over, so the tenth visit behaves like the second.
    const Row rows[] = {{false, 1}, {true, 2},  {false, 3}, {false, 4}, {true, 5},
                        {false, 6}, {false, 7}, {true, 0},  {false, 1}, {true, 2}};
    int visit = 0;
    for (const Row& row : rows) {
        ++visit;
        // The log keeps growing over the visits, so only the difference made by this visit is
        // compared.
        const int requestsBefore = LogCount(kMoreGamesRequest);
        ASSERT_NE(Visit(), nullptr) << "visit " << visit;
        EXPECT_EQ(LogCount(kMoreGamesRequest) - requestsBefore, row.moreGames ? 1 : 0) << "visit " << visit;
        EXPECT_EQ(Engine::PlayerPrefs::GetInt(SnapshotManager::kSessionsPlayedKey), row.sessionsAfter)
            << "visit " << visit;
        // This counter, unlike the session count, does not start over and is 10 after the last
        // visit.
        EXPECT_EQ(Engine::PlayerPrefs::GetInt("tuvocore_finish_game"), visit);
    }
}

TEST_F(SnapshotManagerTest, ArrivalPlaysParticlesAndOneCelebrationSoundAndPopsTheButtonsIn) {
    SnapshotManager* snapshot = Visit();
    ASSERT_NE(snapshot, nullptr);
    EXPECT_TRUE(snapshot->particles->isPlaying());
    int celebrations = 0;
    // Sums matches over all sounds heard and all celebration names, so 1 means that a single one
    // was picked. It is checked before Arrive, as the sound already comes with the scene.
    for (const std::string& s : sounds)
        for (const std::string& name : snapshot->endSessionSoundNames) celebrations += s == name;
    EXPECT_EQ(celebrations, 1);
    EXPECT_FLOAT_EQ(snapshot->snapshotButton->parent()->transform()->localScale.x, 0.f);
    Arrive();
    EXPECT_FLOAT_EQ(snapshot->snapshotButton->parent()->transform()->localScale.x, 1.f);
    EXPECT_FLOAT_EQ(snapshot->playAgainButton->parent()->transform()->localScale.x, 1.f);
    ASSERT_TRUE(snapshot->photoPose);
    // The frame settles at the scale its pose asks for, not at 1 as the buttons do.
    EXPECT_NEAR(snapshot->frame->transform()->localScale.x, snapshot->photoPose->layoutScale, 1e-3);
    // The celebration ends: a screen left standing has nothing left that moves.
    app.Step(8 * 60);
    EXPECT_TRUE(snapshot->particles->isStopped()) << snapshot->particles->particleCount() << " particles left";
}

TEST_F(SnapshotManagerTest, AGalleryFailureIsLoggedWithAFailureCueAndNoTick) {
    // A plain file where the album folder should be: the gallery cannot write there.
    const fs::path album = fs::path(Engine::AppPaths::PicturesDir()) / GameIdentity::kProductName;
    fs::create_directories(album.parent_path());
    // The temporary stream closes at the end of the statement, so the file is complete before the
    // scene opens.
    std::ofstream(album) << "not a folder";

    SnapshotManager* snapshot = Visit();
    ASSERT_NE(snapshot, nullptr);
    Arrive();
    TuvoCore::EndSessionLayout* overlay = TuvoCore::EndSessionLayout::instance().get();
    ASSERT_NE(overlay, nullptr);
    // Drops the sounds of the visit and the arrival, so the counts below cover only the tap.
    sounds.clear();
    Tap(snapshot->snapshotButton.get());

    bool flashed = false, tickSeen = false;
    // The flash and the tick would be passing effects, so every frame is looked at; a single check
    // at the end could miss them.
    for (int frame = 0; frame < 240; ++frame) {
        flashed |= snapshot->whiteScreen->activeSelf();
        tickSeen |= snapshot->screen->Find("vIcon") != nullptr;
        app.Step();
    }
    EXPECT_TRUE(Engine::Log::Contains("Could not save the snapshot", Engine::LogLevel::Error));
    // Nothing says "saved": no flash, no tick, no tick sound; the gentle failure sound instead.
    EXPECT_FALSE(flashed);
    EXPECT_FALSE(tickSeen);
    auto played = [this](const std::string& clip) { return std::count(sounds.begin(), sounds.end(), clip); };
    EXPECT_EQ(played(snapshot->vSoundName), 0);
    EXPECT_EQ(played(ArtCatalog::Sounds::kGateHide), 1);
    EXPECT_TRUE(overlay->visible());
    EXPECT_TRUE(overlay->canvasInstance->activeSelf());
    // The picture button stays, pressable, for another try.
    EXPECT_TRUE(snapshot->snapshotButton->activeInHierarchy());
    EXPECT_TRUE(snapshot->snapshotButton->GetComponent<Engine::Button>()->interactable());
    EXPECT_FLOAT_EQ(snapshot->snapshotButton->parent()->transform()->localScale.x, 1.f);
    // The failed save must leave the file in the way untouched, not swap it for a folder.
    EXPECT_TRUE(fs::is_regular_file(album));
}

TEST_F(SnapshotManagerTest, ThePictureIsNamedByTheLocalTickCount) {
    SnapshotManager* snapshot = Visit();
    ASSERT_NE(snapshot, nullptr);
    Arrive();
    std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    // Days from 1 January 0001 to the local date (proleptic Gregorian), then seconds of the day.
    const int64_t y = local.tm_year + 1900 - 1;
    const int64_t days = y * 365 + y / 4 - y / 100 + y / 400 + local.tm_yday;
    const int64_t seconds = days * 86400 + local.tm_hour * 3600 + local.tm_min * 60 + local.tm_sec;
    Tap(snapshot->snapshotButton.get());
    ASSERT_TRUE(app.RunUntil(
        [&] { return !snapshot->whiteScreen->activeSelf() && snapshot->snapshotButton->activeSelf(); }, 300));
    const fs::path albumDir = fs::path(Engine::AppPaths::PicturesDir()) / GameIdentity::kProductName;
    std::vector<std::string> names;
    for (const auto& e : fs::directory_iterator(albumDir)) names.push_back(e.path().filename().string());
    // SetUp emptied the album, so one tap must leave exactly one file.
    ASSERT_EQ(names.size(), 1u);
    // Keeps the subtraction below from wrapping round on a short name and makes sure something
    // stands before the extension.
    ASSERT_GT(names[0].size(), 4u);
    EXPECT_EQ(names[0].substr(names[0].size() - 4), ".png");
    const int64_t ticks = std::stoll(names[0].substr(0, names[0].size() - 4));
    // There are ten million ticks of 100 nanoseconds in a second. The clock was read before the
    // tap, so the two minutes of tolerance cover the time the picture takes.
    EXPECT_NEAR(double(ticks / 10000000 - seconds), 0.0, 120.0);
}

}  // namespace
