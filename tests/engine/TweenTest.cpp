/*
 * Checks the easing curves and then the tweens that use them to move and scale objects. A tween is
 * started through Tweens, set up through its handle and advanced only by Runtime::StepFrames at 60
 * frames a second, so half a second is 30 frames. Most tests use a linear ease, which makes the
 * position in mid-flight easy to work out.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "engine/base/Easing.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/RectTransform.h"
#include "engine/scene/Runtime.h"
#include "engine/scene/Tween.h"
#include "support/EngineFixture.h"

using namespace Engine;

TEST(EasingTest, CurvesAtReferencePoints) {
    struct Row {
        Ease ease;
        float t;
        float expected;
    };
    // An out curve is its in curve turned about the middle, 1 - in(1 - t): InCubic at 0.5 is 0.125
    // and OutCubic 0.875. The Back and Elastic rows leave the range 0 to 1 on purpose, as those
    // curves overshoot.
    const Row rows[] = {
        {Ease::Linear, 0.25f, 0.25f},          {Ease::InSine, 0.5f, 0.29289f},
        {Ease::OutSine, 0.5f, 0.70711f},       {Ease::InOutSine, 0.25f, 0.14645f},
        {Ease::InQuad, 0.5f, 0.25f},           {Ease::OutQuad, 0.5f, 0.75f},
        {Ease::InCubic, 0.5f, 0.125f},         {Ease::OutCubic, 0.5f, 0.875f},
        {Ease::InOutCubic, 0.25f, 0.0625f},    {Ease::InOutCubic, 0.75f, 0.9375f},
        {Ease::InQuart, 0.5f, 0.0625f},        {Ease::OutQuart, 0.5f, 0.9375f},
        {Ease::InOutQuart, 0.25f, 0.03125f},   {Ease::InExpo, 0.5f, 0.03125f},
        {Ease::OutExpo, 0.5f, 0.96875f},       {Ease::OutExpo, 0.1f, 0.5f},
        {Ease::InOutExpo, 0.25f, 0.015625f},   {Ease::InOutExpo, 0.75f, 0.984375f},
        {Ease::InBack, 0.5f, -0.0876975f},     {Ease::OutBack, 0.5f, 1.0876975f},
        {Ease::InOutBack, 0.25f, -0.0996818f}, {Ease::OutElastic, 0.5f, 1.015625f},
        {Ease::InElastic, 0.5f, -0.015625f},   {Ease::OutBounce, 0.5f, 0.765625f},
        {Ease::InBounce, 0.5f, 0.234375f},     {Ease::InOutBounce, 0.25f, 0.1171875f},
        {Ease::InCirc, 0.5f, 0.133975f},       {Ease::OutCirc, 0.5f, 0.866025f},
    };
    for (const auto& r : rows)
        EXPECT_NEAR(Evaluate(r.ease, r.t), r.expected, 1e-4) << static_cast<int>(r.ease) << " at " << r.t;
    // Relies on Ease counting up from 0 without gaps and ending at InOutBounce; an ease added
    // after that one would go unchecked.
    for (int e = 0; e <= static_cast<int>(Ease::InOutBounce); ++e) {
        EXPECT_FLOAT_EQ(Evaluate(static_cast<Ease>(e), 0), 0) << e;
        EXPECT_FLOAT_EQ(Evaluate(static_cast<Ease>(e), 1), 1) << e;
    }
    // In-out must differ from out-in: symmetric about the middle.
    EXPECT_NEAR(Evaluate(Ease::InOutQuad, 0.3f) + Evaluate(Ease::InOutQuad, 0.7f), 1, 1e-5);
}

namespace {
class TweenTest : public EngineFixture {
protected:
    GameObject* g = nullptr;
    void SetUp() override {
        EngineFixture::SetUp();
        g = GameObject::Create("g");
    }
};
}  // namespace

TEST_F(TweenTest, DefaultsAreOneSecondEaseOutExpoNoDelay) {
    TweenHandle t = Tweens::MoveLocal(g, {100, 0, 0});
    EXPECT_EQ(t.duration(), 1.f);
    EXPECT_EQ(t.delay(), 0.f);
    EXPECT_EQ(t.ease(), Ease::OutExpo);
    // The curve is 1 - 2^(-10t), so at t = 0.1 it gives 1 - 2^-1 = 0.5, half of the 100.
    Runtime::StepFrames(6);  // 0.1 s: ease-out-expo is half way
    EXPECT_NEAR(g->transform()->localPosition().x, 50, 0.5);
    Runtime::StepFrames(54);
    EXPECT_FLOAT_EQ(g->transform()->localPosition().x, 100);
    EXPECT_FALSE(Tweens::IsTweening(g));
}

// A handle kept past its tween's end (a window that remembers its slide-in, say) reaches
// nothing: the next tween, made where the ended one lived, runs as it was told.
TEST_F(TweenTest, AHandleOfAnEndedTweenLeavesTheNextTweenAlone) {
    auto&& ended = Tweens::MoveLocal(g, {100, 0, 0}, 0.1f);
    // The tween lasts six frames; the seventh is a margin for rounding in the summed time.
    Runtime::StepFrames(7);
    ASSERT_FALSE(Tweens::IsTweening(g));
    for (int i = 0; i < 4; ++i) {
        bool oldCompletion = false;
        auto&& next = Tweens::MoveLocal(g, {0, 50, 0}, 0.5f);
        next.SetEase(Ease::Linear);
        EXPECT_FALSE(ended.IsRunning());
        // If any of these calls reached the new tween, it would wait ten seconds, follow another
        // curve, set the flag or stop, and the checks below would fail.
        ended.SetDelay(10).SetEase(Ease::InBack).OnComplete([&] { oldCompletion = true; });
        ended.Kill();
        EXPECT_TRUE(next.IsRunning());
        Runtime::StepFrames(15);
        EXPECT_NEAR(g->transform()->localPosition().y, 25, 0.01) << "tween " << i;
        Runtime::StepFrames(15);
        EXPECT_FLOAT_EQ(g->transform()->localPosition().y, 50);
        EXPECT_FALSE(oldCompletion);
        // Back to the start for the next round; otherwise y would go from 50 to 50 and the
        // half-way check for 25 would fail.
        g->transform()->SetLocalPosition({0, 0, 0});
    }
}

TEST_F(TweenTest, StopLeavesObjectWhereItIsWithoutCompletion) {
    bool completed = false;
    Tweens::MoveLocal(g, {100, 0, 0}, 1).SetEase(Ease::Linear).OnComplete([&] { completed = true; });
    Tweens::ScaleTo(g, {2, 2, 1}, 1).SetEase(Ease::Linear);
    Runtime::StepFrames(30);
    Tweens::Stop(g);
    EXPECT_FALSE(Tweens::IsTweening(g));
    float x = g->transform()->localPosition().x;
    // Long enough for both tweens to have finished had they still been alive, so a late move or
    // completion would show.
    Runtime::StepFrames(60);
    EXPECT_FLOAT_EQ(g->transform()->localPosition().x, x);
    EXPECT_NEAR(x, 50, 0.01);
    EXPECT_FALSE(completed);
}

TEST_F(TweenTest, RelativeMoveStartsFromPositionWhenDelayEnds) {
    g->transform()->SetLocalPosition({10, 0, 0});
    Tweens::MoveBy(g, {20, 0, 0}, 0.5f).SetEase(Ease::Linear).SetDelay(0.5f);
    // These 15 frames are half of the delay. The 45 below cover the other half and the whole move,
    // which ends at 100 + 20 = 120; a start taken at creation would give 30.
    Runtime::StepFrames(15);
    g->transform()->SetLocalPosition({100, 0, 0});  // moved during the delay
    Runtime::StepFrames(45);
    EXPECT_FLOAT_EQ(g->transform()->localPosition().x, 120);
}

TEST_F(TweenTest, PingPongSwingsBackAndForth) {
    // A loop count of -1 never ends. Each leg takes 30 frames, so x is 10 after 30, 5 on the way
    // back after 45 and 0 after 60.
    Tweens::MoveBy(g, {10, 0, 0}, 0.5f).SetEase(Ease::Linear).SetLoops(-1, LoopType::PingPong);
    Runtime::StepFrames(30);
    EXPECT_NEAR(g->transform()->localPosition().x, 10, 1e-3);
    Runtime::StepFrames(15);
    EXPECT_NEAR(g->transform()->localPosition().x, 5, 1e-3);
    Runtime::StepFrames(15);
    EXPECT_NEAR(g->transform()->localPosition().x, 0, 1e-3);
    EXPECT_TRUE(Tweens::IsTweening(g));
}

TEST_F(TweenTest, CompletionRunsOnceAndMayStartAnotherTween) {
    int completions = 0;
    // The callback runs inside the step and starts a tween on the same object. That one has no
    // callback, so the count stays at 1.
    Tweens::MoveLocal(g, {10, 0, 0}, 0.5f).OnComplete([&] {
        ++completions;
        Tweens::MoveLocal(g, {0, 0, 0}, 0.5f);
    });
    Runtime::StepFrames(30);
    EXPECT_EQ(completions, 1);
    EXPECT_TRUE(Tweens::IsTweening(g));
    // One frame more than the second tween's 30, as it was started in the course of a frame.
    Runtime::StepFrames(31);
    EXPECT_EQ(completions, 1);
    EXPECT_FALSE(Tweens::IsTweening(g));
}

TEST_F(TweenTest, TweenDiesWithItsObject) {
    Tweens::MoveLocal(g, {10, 0, 0}, 1);
    Destroy(g);
    Runtime::StepFrames(2);
    // Count takes no object, so it shows a tween left behind even though its target is gone.
    EXPECT_EQ(Tweens::Count(), 0);
}

TEST_F(TweenTest, WorldMoveOfChildOfScaledParent) {
    auto* parent = GameObject::Create("p");
    parent->transform()->localScale = {2, 2, 1};
    auto* child = GameObject::Create("c", parent);
    // The target is in world space: under a parent scaled by 2, world x 40 is local x 20.
    Tweens::Move(child, {40, 20, 0}, 0.5f);
    Runtime::StepFrames(30);
    EXPECT_NEAR(child->transform()->position().x, 40, 1e-3);
    EXPECT_NEAR(child->transform()->localPosition().x, 20, 1e-3);
}
