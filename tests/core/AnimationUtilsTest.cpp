/*
 * Runs the tween helpers one frame at a time on a single object with an Image and compares what
 * they leave behind. A test starts an animation, then steps the runtime until the object is still
 * or a fixed number of frames has passed. Three of the four tests also read the state that is set
 * inside the call, before a frame runs. Frame counts follow from 60 frames a second.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "core/AnimationUtils.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/RectTransform.h"
#include "engine/scene/Runtime.h"
#include "engine/scene/Tween.h"
#include "engine/ui/Image.h"
#include "support/EngineFixture.h"

using namespace Engine;
using TuvoCore::AnimationUtils;

namespace {

// Records every fill value the tween delivers.
class Filler : public Component, public AnimationUtils::IFillable {
public:
    std::vector<float> values;
    GameObject* GetAnimatedObject() override { return gameObject(); }
    void OnUpdateFillAmount(float value) override { values.push_back(value); }
};

class AnimationUtilsTest : public EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        Runtime::Boot({{"Scene", [](Scene&) {}}});
        obj = GameObject::Create("Animated");
        image = obj->AddComponent<Image>();
    }
    // Frames until the object has no running tween.
    int FramesUntilStill(int max = 200) {
        // The check comes before the step, so an object that is already still gives 0, and -1
        // means the tween outlasted max frames.
        for (int f = 0; f < max; ++f) {
            if (!Tweens::IsTweening(obj)) return f;
            Runtime::Step();
        }
        return -1;
    }
    GameObject* obj = nullptr;
    Image* image = nullptr;
};

TEST_F(AnimationUtilsTest, PopInStartsAtZeroAndOvershootsToFullSize) {
    AnimationUtils::AnimatePopIn(obj, 0, 0.4f, 0, 1);
    EXPECT_EQ(obj->transform()->localScale.x, 0.f);
    float peak = 0;
    // 0.4 s is 24 frames; the single step after the loop leaves room for rounding in the summed
    // frame times.
    for (int f = 0; f < 24; ++f) {
        Runtime::Step();
        peak = std::max(peak, obj->transform()->localScale.x);
    }
    EXPECT_GT(peak, 1.f) << "ease-out back overshoots";
    Runtime::Step();
    EXPECT_FALSE(Tweens::IsTweening(obj));
    EXPECT_FLOAT_EQ(obj->transform()->localScale.x, 1.f);
    EXPECT_FLOAT_EQ(obj->transform()->localScale.z, 1.f);
}

TEST_F(AnimationUtilsTest, FillAmountLastsTwiceTheDistance) {
    struct Case {
        float from, to;
        int maxFrames;
    };
    // A distance of 0.5 lasts 1 s, about 60 frames, so the first case accepts 59 to 62.
    for (const Case& c : {Case{0.25f, 0.75f, 62}, Case{0.5f, 0.5f, 2}}) {
        auto* filler = obj->AddComponent<Filler>();
        AnimationUtils::AnimateFillAmount(filler, c.from, c.to, 0);
        ASSERT_FALSE(filler->values.empty());
        EXPECT_EQ(filler->values.front(), c.from);
        int frames = FramesUntilStill();
        EXPECT_LE(frames, c.maxFrames);
        EXPECT_GE(frames, c.maxFrames - 3);
        EXPECT_FLOAT_EQ(filler->values.back(), c.to);
        // Removal is finished by the next frame, so the step keeps this filler out of the next
        // case.
        Destroy(filler);
        Runtime::Step();
    }
}

TEST_F(AnimationUtilsTest, FadeUpDropsThenRisesBackWhileFadingIn) {
    obj->transform()->SetPosition({300, 400, 0});
    AnimationUtils::AnimateFadeUp(obj, 0, 0, -50, 0.5f, 1);
    // The drop is applied inside the call: 400 - 50 = 350.
    EXPECT_FLOAT_EQ(obj->transform()->position().y, 350.f);
    EXPECT_EQ(image->color.a, 0.f);
    FramesUntilStill();
    EXPECT_NEAR(obj->transform()->position().y, 400.f, 1e-3);
    EXPECT_FLOAT_EQ(image->color.a, 1.f);
}

TEST_F(AnimationUtilsTest, ShakeSwingsAndComesBackInTime) {
    obj->transform()->SetLocalPosition({20, 5, 0});
    AnimationUtils::AnimateShake(obj, 3, 10);
    float left = 20, right = 20;
    // 0.03 + 3 x 0.06 + 0.03 = 0.24 s = 14.4 frames.
    for (int f = 0; f < 17; ++f) {
        Runtime::Step();
        left = std::min(left, obj->transform()->localPosition().x);
        right = std::max(right, obj->transform()->localPosition().x);
    }
    EXPECT_FALSE(Tweens::IsTweening(obj));
    EXPECT_NEAR(obj->transform()->localPosition().x, 20.f, 1e-3);
    // The swing has to pass 5 units on both sides of the starting 20.
    EXPECT_LT(left, 15.f);
    EXPECT_GT(right, 25.f);
}

}  // namespace
