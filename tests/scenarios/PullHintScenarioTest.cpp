// The hint: after a while without a touch a hand shows how an item is pulled out of the strip.
#include "play/items/ItemsInPlay.h"
#include "play/strip/PullHint.h"
#include "scenarios/DressUpFixture.h"

using namespace TuvoCore;

namespace {

class Hint : public DressUpScenario {
protected:
    void SetUp() override { DressUpScenario::SetUp(); }
    PullHint* hint() const { return manager()->gameObject()->GetComponent<PullHint>(); }
    bool HandShown() const { return hint()->hint->gameObject()->activeInHierarchy(); }
    float HandY() const { return hint()->hint->position().y; }
};

TEST_F(Hint, AppearsAfterTheIdleTimePullsUpwardsAndHidesOnATouch) {
    OpenPlay();
    Wait(4.8);
    EXPECT_FALSE(HandShown());
    Wait(0.4);
    ASSERT_TRUE(HandShown());
    const float start = HandY();
    EXPECT_NEAR(hint()->hint->position().x, thumbCentre(1).x, 1.f) << "on the first visible item, not the sponge";
    Wait(0.8);
    EXPECT_GT(HandY(), start + 50.f) << "the hand pulls upwards onto the girl";

    // A pull through the shown hand: the hint hides at once and the pull works as ever.
    PullOut(1);
    EXPECT_FALSE(HandShown());
    EXPECT_TRUE(ItemsInPlay::ItemInHand()) << "the hint took no touch";
    LetGo();
}

// The hand pulls a mascara (the sponge takes nothing off a bare face) up to her lashes, where
// it goes on.
TEST_F(Hint, ShowsAnItemGoingOnWhereItIsWorn) {
    OpenPlay();
    Wait(5.2);
    ASSERT_TRUE(HandShown());
    EXPECT_NE(hint()->item->sprite, manager()->spongeThumb);
    EXPECT_EQ(hint()->item->sprite, thumbItem(1)->image()->sprite);
    Wait(PullHint::kGestureSeconds * 0.7);
    const Engine::Vector3 hand = hint()->hint->position();
    const Engine::RectTransform* lashes = Part("mascara")->transform();
    const Engine::Vector3 local = lashes->InverseTransformPoint(hand);
    EXPECT_TRUE(lashes->rect().Contains({local.x, local.y})) << "the hand ends on her lashes";
}

TEST_F(Hint, RestsAfterTwoGesturesAndComesBackAfterAnotherIdleWhile) {
    OpenPlay();
    Wait(5.2);
    ASSERT_TRUE(HandShown());
    Wait(2 * PullHint::kGestureSeconds);
    EXPECT_FALSE(HandShown());
    Wait(5.1);
    EXPECT_TRUE(HandShown());
}

TEST_F(Hint, StopsAfterThreePullsAndReturnsAfterThirtySecondsWithoutATouch) {
    OpenPlay();
    Category(7);
    for (int i = 0; i < 3; ++i) {
        PullOut(i);
        GlideTo({20, app.height() - 40.f});
        LetGo();
    }
    EXPECT_EQ(PullHint::pullsThisRun(), 3);
    Wait(10);
    EXPECT_FALSE(HandShown());
    Wait(20.2);
    EXPECT_TRUE(HandShown());
}

}  // namespace
