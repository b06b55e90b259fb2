#include "engine/ui/Animator.h"

#include <gtest/gtest.h>

#include "UiTestFixture.h"
#include "engine/base/Time.h"

using namespace Engine;

namespace {
class AnimatorTest : public UiTestFixture {
protected:
    // The thumbnail's set-up: still at rest, "appear" pops, "click" bounces, both back to rest.
    Animator* Thumbnail() {
        thumb = Box("thumb", canvasObject, {100, 100}, {0, 0});
        auto* a = thumb->gameObject()->AddComponent<Animator>();
        a->AddState("Idle", AnimationClip::Still());
        a->AddState("Appear", AnimationClip::Pop(0.5f));
        a->AddState("Click", AnimationClip::Bounce(0.25f));
        a->AddTriggerTransition(Animator::kAnyState, "appear", "Appear");
        a->AddTriggerTransition(Animator::kAnyState, "click", "Click");
        return a;
    }
    RectTransform* thumb = nullptr;
};
}  // namespace

TEST_F(AnimatorTest, TriggerPlaysItsClipOnceAndReturnsToRest) {
    Animator* a = Thumbnail();
    Runtime::Step();
    EXPECT_EQ(a->currentState(), "Idle");
    a->SetTrigger("appear");
    Runtime::Step();
    EXPECT_EQ(a->currentState(), "Appear");
    EXPECT_FALSE(a->IsTriggerSet("appear"));  // consumed
    EXPECT_LT(thumb->localScale.x, 0.2f);     // drawn small at the start of the pop
    Runtime::StepFrames(25);                  // 26 frames: past the overshoot
    EXPECT_GT(thumb->localScale.x, 1.0f);
    Runtime::StepFrames(5);  // 0.5 s: the clip is over
    EXPECT_EQ(a->currentState(), "Idle");
    EXPECT_FLOAT_EQ(thumb->localScale.x, 1.f);
}

TEST_F(AnimatorTest, ThePoseIsForDrawingOnlyAndComesOffWhenTheNextFrameBegins) {
    Animator* a = Thumbnail();
    a->SetTrigger("click");
    Runtime::Step();
    EXPECT_NE(thumb->localScale.x, 1.f);  // after the frame: the drawn pose
    float seenInUpdate = 0;
    class Probe : public Component {
    public:
        float* out = nullptr;
        void Update() override { *out = transform()->localScale.x; }
    };
    thumb->gameObject()->AddComponent<Probe>()->out = &seenInUpdate;
    Runtime::Step();  // the probe's first frame runs its first-frame step only
    Runtime::Step();
    EXPECT_FLOAT_EQ(seenInUpdate, 1.f);
    a->SetEnabled(false);
    EXPECT_FLOAT_EQ(thumb->localScale.x, 1.f);
}

TEST_F(AnimatorTest, BoolSwitchesBetweenWiggleAndStill) {
    RectTransform* tool = Box("tool", canvasObject, {50, 50});
    auto* a = tool->gameObject()->AddComponent<Animator>();
    a->AddState("Idle", AnimationClip::Still());
    a->AddState("Rub", AnimationClip::Wiggle(0.5f, 10));
    a->AddBoolTransition("Idle", "idle", false, "Rub");
    a->AddBoolTransition("Rub", "idle", true, "Idle");
    a->SetBool("idle", true);
    Runtime::StepFrames(10);
    EXPECT_EQ(a->currentState(), "Idle");
    EXPECT_FLOAT_EQ(tool->localEulerAngles.z, 0);
    a->SetBool("idle", false);
    Runtime::StepFrames(8);  // 0.133 s into a 0.5 s rock: turned about 7.4 degrees
    EXPECT_EQ(a->currentState(), "Rub");
    EXPECT_GT(tool->localEulerAngles.z, 5);
    a->SetBool("idle", true);
    EXPECT_TRUE(a->GetBool("idle"));
    Runtime::Step();
    EXPECT_EQ(a->currentState(), "Idle");
    EXPECT_FLOAT_EQ(tool->localEulerAngles.z, 0);
}
