/*
 * Steps the company splash through its frames and checks its sounds, pictures, skip rule and exit
 * against a fixed timetable. SetUp empties the preferences and listens to SoundManager's play
 * event; OpenSplash then boots a three-scene list, loads the splash and notes the frame the
 * timetable counts from. After that a test moves time itself and reads the heard clips, the cat's
 * sprite, the launch count or the active scene. OpenSplash has to come before manager is used, and
 * preferences or a hook that the splash should find are set before it.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <string>
#include <vector>

#include "audio/SoundManager.h"
#include "core/ScreenLoader.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/AudioSystem.h"
#include "engine/base/Log.h"
#include "engine/base/Screen.h"
#include "engine/base/Time.h"
#include "engine/data/PlayerPrefs.h"
#include "engine/os/AppPaths.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Runtime.h"
#include "engine/scene/SceneManager.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Image.h"
#include "scenes/SceneBuilders.h"
#include "shell/CompanySplashManager.h"
#include "support/EngineFixture.h"
#include "support/TempHome.h"

using namespace TuvoCore;

using namespace Engine;
using TuvoCore::CompanySplashManager;
using TuvoCore::SoundManager;

namespace {

// Counts the splashes that ran to their end; the tests expect a skip to be refused at 0 and
// accepted at 1.
constexpr const char* kLaunchKey = "tuvocore_app_launch";

// The splash's waits in whole frames of 1/60 s (a wait ends at the first frame at or past it):
// 0.14 s = 9, 0.76 s = 46, 0.05 s = 3, 0.9 s = 54.
constexpr int kCubes = 9;
// Each wait is rounded up to whole frames by itself: 0.14 s is 8.4 frames and takes 9, 0.76 s is
// 45.6 and takes 46, so the meow falls on frame 55, while the summed 0.9 s would give 54. The
// later marks come to kBlink 97, kLeap 172, kKittenPeeks 229, kBells 232, kVoice 244 and kEnd 361.
constexpr int kMeow = kCubes + 46;
constexpr int kBlink = kMeow + 14 * 3;  // before peeking frame 15
constexpr int kLeap = kMeow + 39 * 3;
constexpr int kKittenPeeks = kLeap + 3 + 17 * 3 + 3;
constexpr int kBells = kKittenPeeks + 1 * 3;  // after peek-over frame 1
constexpr int kVoice = kKittenPeeks + 5 * 3;  // after peek-over frame 5
constexpr int kEnd = kKittenPeeks + 26 * 3 + 54;

struct Heard {
    std::string clip;
    int frame;  // frames since the splash scene was built
};

// Holds the play-event listener and the splash under test; heard grows while frames are stepped,
// so a test clears it or notes its size to look at one stretch.
class CompanySplashTest : public EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        // The identity comes before Reload and DeleteAll, so the emptied preferences are those of
        // the test identity and the launch count starts at 0.
        AppPaths::SetIdentity("Tuvo Test", "Splash Test");
        PlayerPrefs::Reload();
        PlayerPrefs::DeleteAll();
        Screen::SetSize(720, 1280);
        Log::SetQuiet(true);
        token_ = SoundManager::playCalled().Add([this](const std::string& clip, float, float, int32_t, bool) {
            heard.push_back({clip, static_cast<int>(Time::frameCount() - builtFrame_)});
        });
    }
    void TearDown() override {
        // The listener captures this fixture, so it goes before the engine context does.
        SoundManager::playCalled().Remove(token_);
        EngineFixture::TearDown();
        AppPaths::SetIdentity("", "");
        Log::SetQuiet(false);
    }
    // Start scene with the sound service, then the splash, as the start-up leaves it.
    void OpenSplash() {
        auto empty = [](Scene&) {};
        // List order gives the build indexes: Start 0, CompanySplash 1, Home 2. LoadScene(1) below
        // and the check for index 2 depend on it.
        Runtime::Boot({{"Start", empty}, {"CompanySplash", SceneBuilders::BuildCompanySplash}, {"Home", empty}});
        auto* go = GameObject::Create("SoundManager");
        go->AddComponent<AudioSource>()->playOnAwake = false;
        go->AddComponent<SoundManager>();
        GameObject::Create("ScreenLoader")->AddComponent<TuvoCore::ScreenLoader>();
        Runtime::Step();
        SceneManager::LoadScene(1);
        Runtime::Step();  // the splash is built at the end of this frame
        builtFrame_ = Time::frameCount();
        manager = Ref<CompanySplashManager>(FindManager());
        ASSERT_TRUE(manager);
        // Sounds from the set-up are dropped; the next step is frame 1 of the timetable.
        heard.clear();
    }
    static CompanySplashManager* FindManager() {
        auto* scene = SceneManager::GetActiveScene();
        auto* canvas = scene ? scene->Find("Canvas") : nullptr;
        return canvas ? canvas->GetComponentInChildren<CompanySplashManager>() : nullptr;
    }
    std::string ActiveScene() const { return SceneManager::GetActiveScene()->name(); }
    std::string CatSprite() const {
        auto& sprite = manager->catImage->sprite;
        return sprite ? sprite->name() : "";
    }
    int Count(const std::string& clip) const {
        int n = 0;
        for (const auto& h : heard) n += h.clip == clip;
        return n;
    }

    std::vector<Heard> heard;
    Ref<CompanySplashManager> manager;
    TestSupport::TempHome home;

private:
    EventToken token_ = 0;
    int64_t builtFrame_ = 0;
};

TEST_F(CompanySplashTest, TheSoundsPlayInOrderAtTheirFrames) {
    OpenSplash();
    // Two frames past kEnd, so a clip that sounds twice on the way still lands in the list and
    // breaks the size check.
    Runtime::StepFrames(kEnd + 2);
    const std::vector<Heard> expected = {
        {"01_Cubes", kCubes},     {"02_Meow", kMeow},       {"02_LogoMusic", kMeow},
        {"03_Blink", kBlink},     {"04_Leap", kLeap},       {"05_KittenPeeks", kKittenPeeks},
        {"06_LogoBells", kBells}, {"TUVO_Voice_8", kVoice},
    };
    ASSERT_EQ(heard.size(), expected.size());
    for (size_t i = 0; i < expected.size(); ++i) {
        EXPECT_EQ(heard[i].clip, expected[i].clip) << i;
        EXPECT_EQ(heard[i].frame, expected[i].frame) << expected[i].clip;
    }
    EXPECT_FALSE(Log::Contains("was not found", LogLevel::Error)) << "every splash clip is packaged";
}

TEST_F(CompanySplashTest, BlinkSoundsOnceTogetherWithPeekingFrame15) {
    OpenSplash();
    std::string spriteAtBlink;
    for (int frame = 1; frame <= kLeap + 3; ++frame) {
        // Only the entries added by this step are looked at, so the sprite read afterwards belongs
        // to the frame in which the blink sounded.
        const size_t before = heard.size();
        Runtime::Step();
        for (size_t i = before; i < heard.size(); ++i)
            if (heard[i].clip == "03_Blink") spriteAtBlink = CatSprite();
    }
    EXPECT_EQ(Count("03_Blink"), 1);
    EXPECT_EQ(spriteAtBlink, "cat_peaking_0015");
}

TEST_F(CompanySplashTest, TheLettersLightInOrderAfterPeekFrames1_4_7_10) {
    OpenSplash();
    std::vector<std::pair<int, std::string>> lit;  // letter, cat frame shown the frame before
    const Ref<GameObject> letters[] = {manager->logoLetter1Full, manager->logoLetter2Full, manager->logoLetter3Full,
                                       manager->logoLetter4Full};
    bool seen[4] = {};
    std::string previous;
    for (int frame = 1; frame <= kEnd - 10; ++frame) {
        // Read before the step, because the sprite may already have moved on in the frame that
        // lights a letter: letter 2 is paired with cat_peaks_0004, the picture shown one frame
        // earlier.
        previous = CatSprite();
        Runtime::Step();
        for (int k = 0; k < 4; ++k) {
            if (!seen[k] && letters[k]->GetComponent<Graphic>()->color.a > 0) {
                seen[k] = true;
                lit.push_back({k + 1, previous});
            }
        }
    }
    const std::vector<std::pair<int, std::string>> expected = {
        {1, "cat_peaks_0001"}, {2, "cat_peaks_0004"}, {3, "cat_peaks_0007"}, {4, "cat_peaks_0010"}};
    EXPECT_EQ(lit, expected);
    for (const auto& letter : letters) EXPECT_EQ(letter->GetComponent<Graphic>()->color, Color::White());
}

TEST_F(CompanySplashTest, ThePawsReachForTheTargetAndComeBack) {
    OpenSplash();
    const Vector3 rest = manager->catPawsImage->transform()->position();
    // 229 + 9 + 5 gives frame 243: three picture steps into the peek, then 5 of the 6 frames that
    // 0.1 s takes.
    Runtime::StepFrames(kKittenPeeks + 3 * 3 + 5);  // the 0.1 s reach is all but done
    EXPECT_EQ(manager->catPawsImage->sprite->name(), "cat_Peaks_pawRight");
    const Vector3 reached = manager->catPawsImage->transform()->position();
    const Vector3 target = manager->pawsTarget->position();
    EXPECT_NEAR(reached.x, target.x, 1.f);
    EXPECT_NEAR(reached.y, target.y, 1.f);
    Runtime::StepFrames(8);
    EXPECT_EQ(manager->catPawsImage->sprite->name(), "cat_peaks_paws");
    EXPECT_NEAR(manager->catPawsImage->transform()->position().x, rest.x, 0.5f);
    EXPECT_NEAR(manager->catPawsImage->transform()->position().y, rest.y, 0.5f);
}

TEST_F(CompanySplashTest, WithoutATargetThePawsStayWhereTheyRest) {
    OpenSplash();
    manager->pawsTarget.reset();
    const Vector3 rest = manager->catPawsImage->transform()->position();
    // With the sum above 10, at least one coordinate is more than 5 from zero, so paws left at the
    // origin could not pass the 0.5 tolerance below.
    ASSERT_GT(std::fabs(rest.x) + std::fabs(rest.y), 10.f) << "a rest position away from the world origin";
    Runtime::StepFrames(kKittenPeeks + 3 * 3 + 5 + 8 + 10);
    EXPECT_EQ(manager->catPawsImage->sprite->name(), "cat_peaks_paws") << "the paws came back";
    EXPECT_NEAR(manager->catPawsImage->transform()->position().x, rest.x, 0.5f);
    EXPECT_NEAR(manager->catPawsImage->transform()->position().y, rest.y, 0.5f);
}

TEST_F(CompanySplashTest, AFullSplashCountsOneLaunchAndMovesToBuildIndex2) {
    PlayerPrefs::SetInt(kLaunchKey, 4);
    OpenSplash();
    // At frame 360, one short of the end, nothing has been counted; frame 361 raises the stored 4
    // to 5, and the scene change may take up to 10 frames more.
    Runtime::StepFrames(kEnd - 1);
    EXPECT_EQ(ActiveScene(), "CompanySplash");
    EXPECT_EQ(PlayerPrefs::GetInt(kLaunchKey), 4);
    Runtime::StepFrames(1);
    EXPECT_EQ(PlayerPrefs::GetInt(kLaunchKey), 5);
    EXPECT_TRUE(Runtime::RunUntil([] { return SceneManager::GetActiveScene()->buildIndex() == 2; }, 10));
    EXPECT_FALSE(Log::Contains("no ScreenLoader"));
}

TEST_F(CompanySplashTest, TheFirstLaunchCannotSkip) {
    OpenSplash();
    Runtime::StepFrames(5);
    manager->MoveToTheNextScreen();
    // Frame 35 is well before kVoice at 244, so a voice heard here could only have come from the
    // refused skip.
    Runtime::StepFrames(30);
    EXPECT_EQ(ActiveScene(), "CompanySplash");
    EXPECT_EQ(Count("TUVO_Voice_8"), 0);
    EXPECT_EQ(PlayerPrefs::GetInt(kLaunchKey), 0);
}

TEST_F(CompanySplashTest, AfterOneFullSplashASkipMovesOnAtOnceWithTheVoice) {
    OpenSplash();
    Runtime::StepFrames(kEnd + 2);
    ASSERT_EQ(PlayerPrefs::GetInt(kLaunchKey), 1);
    ASSERT_TRUE(Runtime::RunUntil([this] { return ActiveScene() == "Home"; }, 10));
    SceneManager::LoadScene(1);
    Runtime::Step();
    // Loading the scene again builds a new manager, so the reference has to be fetched anew.
    manager = Ref<CompanySplashManager>(FindManager());
    ASSERT_TRUE(manager);
    heard.clear();
    Runtime::StepFrames(2);
    // Called on frame 2, ahead of the first cubes at 9, and checked without another step: the
    // voice must start inside the call itself and be the sole clip.
    manager->MoveToTheNextScreen();
    ASSERT_EQ(heard.size(), 1u);
    EXPECT_EQ(heard[0].clip, "TUVO_Voice_8");
    EXPECT_TRUE(Runtime::RunUntil([this] { return ActiveScene() == "Home"; }, 10));
    EXPECT_EQ(PlayerPrefs::GetInt(kLaunchKey), 1) << "a skip is not a completed launch";
}

TEST_F(CompanySplashTest, TheHookRunsOnceInsteadOfTheMoveAndIsCleared) {
    int calls = 0;
    CompanySplashManager::DoThisInsteadOfLoadingNextScene() = [&calls] { ++calls; };
    OpenSplash();
    // Sixty frames past the end leave time for a second call or a scene change to show up. The
    // launch is counted even though the hook replaces the move.
    Runtime::StepFrames(kEnd + 60);
    EXPECT_EQ(calls, 1);
    EXPECT_FALSE(CompanySplashManager::DoThisInsteadOfLoadingNextScene());
    EXPECT_EQ(ActiveScene(), "CompanySplash");
    EXPECT_EQ(PlayerPrefs::GetInt(kLaunchKey), 1);
}

TEST_F(CompanySplashTest, FrameNamesHaveFourDigits) {
    struct Case {
        const char* stem;
        int frame;
        const char* name;
    };
    const Case cases[] = {
        {"cat_peaking", 1, "cat_peaking_0001"}, {"cat_jump", 17, "cat_jump_0017"}, {"cat_peaks", 26, "cat_peaks_0026"}};
    for (const auto& c : cases) EXPECT_EQ(CompanySplashManager::FrameName(c.stem, c.frame), c.name);
}

// The screen loader finds the screen by these names; both screen shapes keep the logo and the
// cat's final place on the screen.
TEST_F(CompanySplashTest, TheSceneHasTheScreenPanelAndFitsBothOrientations) {
    for (auto size : {std::pair{720, 1280}, std::pair{1280, 720}, std::pair{1080, 2400}, std::pair{2400, 1080}}) {
        // The size is set before the scene is built, and each shape starts from a fresh engine, so
        // no layout carries over from the one before.
        RestartEngine();
        Screen::SetSize(size.first, size.second);
        OpenSplash();
        auto* canvas = SceneManager::GetActiveScene()->Find("Canvas");
        ASSERT_NE(canvas, nullptr);
        EXPECT_EQ(canvas->GetChild(0)->name, "CompanySplashScreen");
        EXPECT_EQ(canvas->GetChild(0)->GetComponent<CompanySplashManager>(), manager.get());
        const Rect screenRect{0, 0, float(size.first), float(size.second)};
        for (const auto& letter : {manager->logoLetter1Full, manager->logoLetter4Full}) {
            const Rect r = letter->transform()->WorldRect();
            // Two opposite corners inside the screen place the whole rectangle inside it.
            EXPECT_TRUE(screenRect.Contains({r.x, r.y}) && screenRect.Contains({r.x + r.width, r.y + r.height}))
                << size.first << "x" << size.second;
        }
        Runtime::StepFrames(kKittenPeeks + 30);
        const Rect cat = manager->catImage->transform()->WorldRect();
        EXPECT_TRUE(screenRect.Contains({cat.x, cat.y}) && screenRect.Contains({cat.x + cat.width, cat.y + cat.height}))
            << size.first << "x" << size.second;
    }
}

}  // namespace
