/*
 * Checks how the play stage zooms. A body zoom moves and scales the character and the background
 * to one of two targets; a face zoom enlarges the whole screen object on top of that and puts the
 * face where the screen's pivot was. The tests request a zoom, wait a little longer than kZoomTime
 * and compare positions and scales. Later ones cut a running zoom short and still expect the usual
 * landing point, so the result must not depend on how far the stage had got.
 */
#include "engine/scene/Tween.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "scenarios/PlayScenarioFixture.h"

using Engine::Vector2;
using Engine::Vector3;

namespace {
Vector2 Centre(Engine::GameObject* g) { return g->transform()->position(); }
}  // namespace

TEST_F(PlayScenario, ZoomButtonTogglesTheBodyZoomAndItsPicture) {
    OpenPlay();
    GamePlayManager* m = manager();
    Engine::Image* picture = m->zoomInButton->GetComponent<Engine::Image>();
    EXPECT_EQ(m->originalZoom, ZoomMode::HalfBody);
    struct Step {
        ZoomMode expected;
        // Index shared by the button sprites, the character targets and the background targets: 0
        // is the full body, 1 the half body.
        int target;
    };
    // The scene starts at the half body, so the first tap leads to the full one; the third shows
    // that the toggle keeps alternating.
    for (const Step& step : {Step{ZoomMode::FullBody, 0}, Step{ZoomMode::HalfBody, 1}, Step{ZoomMode::FullBody, 0}}) {
        const Vector2 at = Centre(m->zoomInButton->gameObject());
        Press(at);
        app.Step();
        Release(at);
        app.Step();
        // Mode and picture change at once with the tap, while the stage itself needs the wait that
        // follows.
        EXPECT_EQ(m->originalZoom, step.expected);
        EXPECT_EQ(picture->sprite, m->zoomButtonSprites[step.target]);
        Wait(GamePlayManager::kZoomTime + 0.05);
        const Vector3 c = m->character->transform()->position();
        const Vector3 t = m->characterTargets[step.target]->transform()->position();
        EXPECT_NEAR(c.x, t.x, 0.01f);
        EXPECT_NEAR(c.y, t.y, 0.01f);
        EXPECT_FLOAT_EQ(m->character->transform()->localScale.x,
                        m->characterTargets[step.target]->transform()->localScale.x);
        EXPECT_FLOAT_EQ(m->bg->transform()->localScale.x, m->bgTargets[step.target]->transform()->localScale.x);
    }
}

// A screen size and the body zoom in force before the close-up; the name becomes the end of the
// test's name.
struct FaceCase {
    const char* name;
    int width, height;
    ZoomMode body;
};

class FaceZoom : public PlayScenario, public ::testing::WithParamInterface<FaceCase> {};

TEST_P(FaceZoom, ShowsTheFaceAtScale3Point7WhereTheStagePivotWas) {
    const FaceCase& c = GetParam();
    OpenPlay(c.width, c.height);
    GamePlayManager* m = manager();
    m->ZoomToMode(c.body);
    Wait(GamePlayManager::kZoomTime + 0.05);
    // Must be read before the face zoom, which moves this very object.
    const Vector3 pivot = m->screen->transform()->position();
    m->ZoomToMode(ZoomMode::Face);
    Wait(GamePlayManager::kZoomTime + 0.05);
    // The screen makes up for the character's own scale: with a character at 0.5 the screen would
    // have to reach 7.4, and at 1 just 3.7.
    EXPECT_NEAR(m->screen->transform()->localScale.x * m->character->transform()->localScale.x, 3.7f, 1e-4f);
    const Vector3 face = m->faceZoomTarget->transform()->position();
    EXPECT_NEAR(face.x, pivot.x, 0.05f);
    EXPECT_NEAR(face.y, pivot.y, 0.05f);

    m->ZoomToMode(ZoomMode::Original);
    Wait(GamePlayManager::kZoomTime + 0.05);
    // Exact equality, not a tolerance: the way back must end on the stored start values, or small
    // errors would add up over many zooms.
    EXPECT_EQ(m->screen->transform()->position(), m->screenStartPos);
    EXPECT_EQ(m->screen->transform()->localScale, Vector3(1, 1, 1));
}

INSTANTIATE_TEST_SUITE_P(Screens, FaceZoom,
                         ::testing::Values(FaceCase{"HalfPhoneHalfBody", 540, 960, ZoomMode::HalfBody},
                                           FaceCase{"PhoneFullBody", 1080, 1920, ZoomMode::FullBody},
                                           FaceCase{"SmallPhoneFullBody", 540, 960, ZoomMode::FullBody},
                                           FaceCase{"LandscapeHalfBody", 960, 540, ZoomMode::HalfBody},
                                           FaceCase{"TabletFullBody", 768, 1024, ZoomMode::FullBody}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(PlayScenario, OriginalDuringARunningFaceZoomReturnsFromWhereTheStageIs) {
    OpenPlay();
    GamePlayManager* m = manager();
    m->ZoomToMode(ZoomMode::Face);
    // Ten frames leave the zoom unfinished, so the next request has to start from a stage between
    // its two ends.
    app.Step(10);
    const float midScale = m->screen->transform()->localScale.x;
    EXPECT_GT(midScale, 1.f);
    m->ZoomToMode(ZoomMode::Original);
    app.Step();
    // Cut short: the scale heads back down at once instead of finishing the close-up first.
    EXPECT_LT(m->screen->transform()->localScale.x, midScale);
    Wait(GamePlayManager::kZoomTime);
    EXPECT_EQ(m->screen->transform()->position(), m->screenStartPos);
    EXPECT_EQ(m->screen->transform()->localScale, Vector3(1, 1, 1));
}

// A tool released and the next one pulled while the stage still flies home.
TEST_F(PlayScenario, TheFaceLandsOnTheSamePointHoweverSoonTheNextToolComes) {
    OpenPlay();
    GamePlayManager* m = manager();
    m->ZoomToMode(ZoomMode::Face);
    Wait(GamePlayManager::kZoomTime + 0.05);
    // Measured once, before the loop. Every round is held against this first landing, so a drift
    // that grew from round to round would show.
    const Vector3 settled = m->faceZoomTarget->transform()->position();
    const float closeUp = m->screen->transform()->localScale.x;
    for (int framesHome : {1, 6, 12, 20, 29}) {
        SCOPED_TRACE(std::to_string(framesHome) + " frames on the way home");
        // Each round leaves from the close-up the previous one reached, turns back for a few
        // frames and is interrupted there.
        m->ZoomToMode(ZoomMode::Original);
        app.Step(framesHome);
        m->ZoomToMode(ZoomMode::Face);
        Wait(GamePlayManager::kZoomTime + 0.05);
        const Vector3 face = m->faceZoomTarget->transform()->position();
        EXPECT_NEAR(face.x, settled.x, 0.5f);
        EXPECT_NEAR(face.y, settled.y, 0.5f);
        EXPECT_NEAR(m->screen->transform()->localScale.x, closeUp, 1e-4f);
    }
}

// A tool pulled while the zoom button's body zoom still runs.
TEST_F(PlayScenario, AFaceZoomDuringABodyZoomLandsTheFaceOnThePivotToo) {
    OpenPlay();
    GamePlayManager* m = manager();
    const Vector3 pivot = m->screen->transform()->position();
    for (int framesOfBodyZoom : {2, 10, 20}) {
        SCOPED_TRACE(std::to_string(framesOfBodyZoom) + " frames into the body zoom");
        // The button's zoom switches between the two bodies, so the rounds interrupt it in both
        // directions.
        m->ZoomToModeFromButton();
        app.Step(framesOfBodyZoom);
        m->ZoomToMode(ZoomMode::Face);
        Wait(GamePlayManager::kZoomTime + 0.05);
        const Vector3 face = m->faceZoomTarget->transform()->position();
        EXPECT_NEAR(face.x, pivot.x, 0.5f);
        EXPECT_NEAR(face.y, pivot.y, 0.5f);
        EXPECT_NEAR(m->screen->transform()->localScale.x * m->character->transform()->localScale.x, 3.7f, 1e-3f);
        // Brings the screen home before the next round; the pivot was read with the screen at rest
        // and holds only from there.
        m->ZoomToMode(ZoomMode::Original);
        Wait(GamePlayManager::kZoomTime + 0.05);
    }
}

TEST_F(PlayScenario, RepeatingTheLastRequestDoesNothing) {
    OpenPlay();
    GamePlayManager* m = manager();
    const Vector3 before = m->character->transform()->position();
    m->ZoomToMode(ZoomMode::HalfBody);  // what the scene starts with
    app.Step(5);
    EXPECT_EQ(m->character->transform()->position(), before);
    // The position alone could match by chance after a pointless animation, so no tween may exist
    // either.
    EXPECT_FALSE(Engine::Tweens::IsTweening(m->character.get()));
}
