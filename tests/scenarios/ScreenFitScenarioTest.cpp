/*
 * Boots the whole game headless at several screen shapes and in two reading directions, then
 * checks where the objects on the home, selection, play and snapshot screens end up. GameOnScreen
 * holds the app and the scene helpers, and two parameterised fixtures share it: one varies the
 * window size, the other the stored country and language. A test opens a scene, lets frames run
 * until loading and animations have settled, and only then measures. Sizes are compared as pixel
 * boxes from the app's dump, while left and right are judged from transform positions in the live
 * scene.
 */
#include <gtest/gtest.h>

#include <string>

#include "core/Constants.h"
#include "core/ScreenLoader.h"
#include "engine/data/PlayerPrefs.h"
#include "engine/os/AppPaths.h"
#include "engine/scene/SceneManager.h"
#include "engine/ui/ScrollRect.h"
#include "play/stage/GamePlayManager.h"
#include "play/stage/ZoomMode.h"
#include "scenes/SceneBuilders.h"
#include "support/HeadlessApp.h"
#include "support/TempHome.h"
#include "tables/GameIdentity.h"

using namespace TuvoCore;

namespace {

// A rectangle in screen pixels with y growing downwards, so bottom() is the larger y. A default
// box is empty and sits in the top left corner.
struct Box {
    float x = 0, y = 0, width = 0, height = 0;
    float right() const { return x + width; }
    float bottom() const { return y + height; }
};

// One window size in pixels; the name becomes the suffix of the generated test's name.
struct ScreenShapeCase {
    const char* name;
    int width;
    int height;
};

// The phone the layouts are drawn for, a very tall phone, a 4:3 tablet and a very wide phone.
const ScreenShapeCase kShapes[] = {
    {"Phone", 720, 1280}, {"VeryTallPhone", 1080, 2340}, {"Tablet", 2048, 1536}, {"VeryWidePhone", 2340, 1080}};

// The whole game booted headless at one screen shape up to the home screen; later screens are
// loaded directly by name.
class GameOnScreen {
protected:
    // A failed ASSERT leaves only this function, so both fixtures call it as the last step of
    // SetUp; googletest then skips the test body.
    void Start(int width, int height) {
        SceneBuilders::RegisterScenes();
        ASSERT_TRUE(app.Boot(SceneBuilders::BuildList(), width, height));
        ASSERT_TRUE(Reach("Home"));
        app.Step(3);  // the fitting components act at their first frame
    }
    // The scene's name alone is not enough, because the loader may still be showing its loading
    // screen. A missing scene or loader counts as not there yet, and running into the limit gives
    // false.
    bool Reach(const std::string& name) {
        return app.RunUntil(
            [&] {
                Engine::Scene* s = Engine::SceneManager::GetActiveScene();
                TuvoCore::ScreenLoader* loader = TuvoCore::ScreenLoader::instance().get();
                return s && s->name() == name && loader && !loader->IsLoadingScreen();
            },
            1200);
    }
    // Returns false instead of failing, so callers wrap it in ASSERT_TRUE and stop before
    // measuring the wrong scene.
    bool Open(const std::string& name) {
        Engine::SceneManager::LoadScene(name);
        if (!Reach(name)) return false;
        app.Step(3);
        return true;
    }
    // The object's rectangle in screen pixels, origin top left.
    Box ScreenRect(const std::string& path) const {
        // A new dump is taken on each call, so the box belongs to the current frame; boxes read
        // before a Step must be read again after it.
        const nlohmann::ordered_json dump = app.Dump();
        for (const auto& o : dump["objects"])
            if (o["path"] == path) {
                const auto& r = o["screenRect"];
                return {r["x"].get<float>(), r["y"].get<float>(), r["width"].get<float>(), r["height"].get<float>()};
            }
        // The recorded failure matters: the empty box returned next would pass ExpectInsideScreen
        // and would overlap nothing on the screen, so a mistyped path could otherwise go
        // unnoticed.
        ADD_FAILURE() << "no object " << path;
        return {};
    }

    // Declared before app, so it is constructed first and destroyed last.
    TestSupport::TempHome home;
    TestSupport::HeadlessApp app;
};

class ScreenFit : public ::testing::TestWithParam<ScreenShapeCase>, protected GameOnScreen {
protected:
    // The identity and the preferences are set up before the boot, so the game starts with both in
    // place.
    void SetUp() override {
        Engine::AppPaths::SetIdentity(GameIdentity::kCompanyName, GameIdentity::kProductName);
        Engine::PlayerPrefs::Reload();
        Start(GetParam().width, GetParam().height);
    }
    void TearDown() override { Engine::AppPaths::SetIdentity("", ""); }

    // The object may reach far past the screen; only a gap counts. At 720 pixels wide, a box from
    // 0.4 to 719.6 passes, and one starting at 0.6 fails.
    void ExpectCoversScreen(const std::string& path) const {
        const Box b = ScreenRect(path);
        constexpr float kSlack = 0.5f;
        EXPECT_LE(b.x, kSlack) << path << " leaves the left edge bare";
        EXPECT_LE(b.y, kSlack) << path << " leaves the top edge bare";
        EXPECT_GE(b.right(), app.width() - kSlack) << path << " leaves the right edge bare";
        EXPECT_GE(b.bottom(), app.height() - kSlack) << path << " leaves the bottom edge bare";
    }
    // No slack here, but touching an edge is allowed: a right side at exactly 720 on a 720 wide
    // screen passes.
    void ExpectInsideScreen(const std::string& path) const {
        const Box b = ScreenRect(path);
        EXPECT_GE(b.x, 0) << path;
        EXPECT_GE(b.y, 0) << path;
        EXPECT_LE(b.right(), app.width()) << path;
        EXPECT_LE(b.bottom(), app.height()) << path;
    }
    // Strict comparisons let neighbours touch: a box ending at x 100 and one starting at 100 do
    // not overlap.
    static bool Overlap(Box a, Box b) {
        return a.x < b.right() && b.x < a.right() && a.y < b.bottom() && b.y < a.bottom();
    }
};

TEST_P(ScreenFit, HomeAndSelectionBackgroundsCoverTheScreen) {
    ExpectCoversScreen("Canvas/HomeScreen/bg");
    ExpectInsideScreen("Canvas/HomeScreen/playButton");
    const Box logo = ScreenRect("Canvas/HomeScreen/logo");
    for (const char* corner : {"HomeOverlay/ForParentsButton", "HomeOverlay/RateUsHolder/RateUsButton"})
        EXPECT_FALSE(Overlap(logo, ScreenRect(corner))) << corner << " covers the logo";
    EXPECT_FALSE(Overlap(logo, ScreenRect("Canvas/HomeScreen/playButton")));
    ASSERT_TRUE(Open("CharacterSelect"));
    ExpectCoversScreen("Canvas/CharacterSelectScreen/bg");
    ExpectInsideScreen("Canvas/CharacterSelectScreen/backButton");
    for (int c = 1; c <= 6; ++c) ExpectInsideScreen("Canvas/CharacterSelectScreen/character" + std::to_string(c));
}

TEST_P(ScreenFit, PlayBackgroundCoversTheScreenAtBothBodyZooms) {
    ASSERT_TRUE(Open("Play"));
    ExpectCoversScreen("Canvas/PlayScreen/screen/bg");
    GamePlayManager* manager = GamePlayManager::instance().get();
    ASSERT_NE(manager, nullptr);
    manager->ZoomToMode(ZoomMode::FullBody);
    // The zoom time in frames at 60 a second, with five to spare for the fraction the cast drops
    // and for the last layout. A zoom of 0.5 seconds would give 35 frames.
    app.Step(static_cast<int>(GamePlayManager::kZoomTime * 60) + 5);
    ExpectCoversScreen("Canvas/PlayScreen/screen/bg");
    manager->ZoomToMode(ZoomMode::HalfBody);
    app.Step(static_cast<int>(GamePlayManager::kZoomTime * 60) + 5);
    ExpectCoversScreen("Canvas/PlayScreen/screen/bg");
}

TEST_P(ScreenFit, SnapshotBackgroundCoversAndTheFrameKeepsClearOfTheButtons) {
    ASSERT_TRUE(Open("Snapshot"));
    app.Step(120);  // the buttons pop in
    ExpectCoversScreen("Canvas/SnapshotScreen/bg");
    const Box frame = ScreenRect("Canvas/SnapshotScreen/frame");
    for (const char* button :
         {"EndSessionOverlay/ForParentsButton", "EndSessionOverlay/RateUsHolder/RateUsButton",
          "Canvas/SnapshotScreen/snapshotButtonHolder", "Canvas/SnapshotScreen/playAgainButtonHolder"}) {
        const Box b = ScreenRect(button);
        EXPECT_FALSE(Overlap(frame, b)) << button << " (" << b.x << ", " << b.y << ", " << b.width << " x " << b.height
                                        << ") overlaps the photo frame (" << frame.x << ", " << frame.y << ", "
                                        << frame.width << " x " << frame.height << ")";
        // Without this, a button pushed off the screen would also count as clear of the frame.
        ExpectInsideScreen(button);
    }
}

INSTANTIATE_TEST_SUITE_P(Shapes, ScreenFit, ::testing::ValuesIn(kShapes),
                         [](const auto& info) { return std::string(info.param.name); });

// Right-to-left languages mirror the selection and play screens' corners; others keep them.
struct DirectionCase {
    const char* name;
    const char* country;
    int language;
    // The expected outcome, not an input: only country and language reach the game.
    bool mirrored;
};
const DirectionCase kDirections[] = {{"English", "United States", 10, false}, {"Hebrew", "Israel", 17, true}};

class ScreenDirection : public ::testing::TestWithParam<DirectionCase>, protected GameOnScreen {
protected:
    // Country and language must be stored after the reload and before Start, so that the game
    // already finds them when it boots.
    void SetUp() override {
        Engine::AppPaths::SetIdentity(GameIdentity::kCompanyName, GameIdentity::kProductName);
        Engine::PlayerPrefs::Reload();
        Engine::PlayerPrefs::SetString(TuvoCore::Constants::PreferenceKeys::kCountry, GetParam().country);
        Engine::PlayerPrefs::SetInt(TuvoCore::Constants::PreferenceKeys::kLanguage, GetParam().language);
        Engine::PlayerPrefs::Save();
        Start(720, 1280);
    }
    void TearDown() override { Engine::AppPaths::SetIdentity("", ""); }

    // Uses the x of the transform's position, not a measured rectangle. A missing object records a
    // failure and yields 0, which counts as the left side.
    float CentreX(const std::string& path) const {
        Engine::GameObject* g = Engine::SceneManager::GetActiveScene()->Find(path);
        if (!g) ADD_FAILURE() << "no object " << path;
        return g ? g->transform()->position().x : 0;
    }
    // Whether the object sits in the right half of the screen.
    bool OnTheRight(const std::string& path) const { return CentreX(path) > app.width() / 2.f; }
};

TEST_P(ScreenDirection, SelectionBackButtonAndGridFollowTheReadingDirection) {
    ASSERT_TRUE(Open("CharacterSelect"));
    const bool mirrored = GetParam().mirrored;
    // Comparing two booleans tests both directions: the button must be on the right when mirrored
    // and must not be there otherwise.
    EXPECT_EQ(OnTheRight("Canvas/CharacterSelectScreen/backButton"), mirrored);
    // Back points toward where reading started: the arrow turns round right to left.
    Engine::GameObject* back = Engine::SceneManager::GetActiveScene()->Find("Canvas/CharacterSelectScreen/backButton");
    ASSERT_NE(back, nullptr);
    EXPECT_EQ(back->transform()->localScale.x < 0, mirrored);
    // The first girl of a row stands where reading starts.
    EXPECT_EQ(CentreX("Canvas/CharacterSelectScreen/character1") > CentreX("Canvas/CharacterSelectScreen/character2"),
              mirrored);
}

TEST_P(ScreenDirection, PlayCornerButtonsSwapSidesRightToLeft) {
    ASSERT_TRUE(Open("Play"));
    const bool mirrored = GetParam().mirrored;
    EXPECT_EQ(OnTheRight("Canvas/PlayScreen/homeButton"), mirrored);
    EXPECT_EQ(OnTheRight("Canvas/PlayScreen/cameraButton"), !mirrored);
    EXPECT_EQ(OnTheRight("Canvas/PlayScreen/zoomInButton"), mirrored);
    EXPECT_EQ(OnTheRight("Canvas/PlayScreen/categoryButton"), !mirrored);
    // The stage and the strip stay stretched over the whole width.
    Engine::GameObject* strip = Engine::SceneManager::GetActiveScene()->Find("Canvas/PlayScreen/scrollPanel");
    ASSERT_NE(strip, nullptr);
    // Anchors 0 and 1 are the parent's two sides. Mirroring each as 1 - x without swapping them
    // would give 1 and 0 and fail here.
    EXPECT_FLOAT_EQ(strip->transform()->anchorMin.x, 0);
    EXPECT_FLOAT_EQ(strip->transform()->anchorMax.x, 1);
}

// The strip starts where reading starts: the sponge first, at that edge, and a new category
// glides back to that end.
TEST_P(ScreenDirection, TheStripStartsAtTheReadingEdgeWithTheSponge) {
    ASSERT_TRUE(Open("Play"));
    const bool mirrored = GetParam().mirrored;
    Engine::Scene* scene = Engine::SceneManager::GetActiveScene();
    Engine::GameObject* content = scene->Find("Canvas/PlayScreen/scrollPanel/viewport/content");
    auto* scroll = scene->Find("Canvas/PlayScreen/scrollPanel")->GetComponent<Engine::ScrollRect>();
    ASSERT_NE(content, nullptr);
    // Run before and after the category change. Child 0 is first in both directions, only its
    // place differs: on the 720 wide screen it lies left of 360 and of child 1 in English, right
    // of both in Hebrew.
    auto firstThumbnails = [&] {
        EXPECT_GE(content->childCount(), 3);
        const float first = content->GetChild(0)->transform()->position().x;
        const float second = content->GetChild(1)->transform()->position().x;
        EXPECT_EQ(first > second, mirrored) << "the strip runs the wrong way";
        EXPECT_EQ(first > app.width() / 2.f, mirrored) << "the first item is not at the reading edge";
        EXPECT_GT(first, 0.f);
        EXPECT_LT(first, static_cast<float>(app.width()));
    };
    firstThumbnails();
    // 0 is the left end of the scroll range and 1 the right end, so the resting value flips with
    // the direction.
    EXPECT_NEAR(scroll->horizontalNormalizedPosition(), mirrored ? 1.f : 0.f, 1e-4f);

    GamePlayManager::instance()->LoadCategory(4);
    app.Step(10);
    // Sampled in mid-glide: ten frames in, the strip must still be away from its resting end,
    // which a jump straight there would fail.
    const float during = scroll->horizontalNormalizedPosition();
    EXPECT_TRUE(mirrored ? during < 1.f : during > 0.f) << during;
    app.Step(240);
    // Looser than the first check, since the glide only has to come close to the end.
    EXPECT_NEAR(scroll->horizontalNormalizedPosition(), mirrored ? 1.f : 0.f, 0.02f);
    firstThumbnails();
}

INSTANTIATE_TEST_SUITE_P(Languages, ScreenDirection, ::testing::ValuesIn(kDirections),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
