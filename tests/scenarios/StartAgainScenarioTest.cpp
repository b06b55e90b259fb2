// Start again: held for a second the button returns the girl to her starting look.
#include "engine/scene/Runtime.h"
#include "play/looks/LookKeeper.h"
#include "play/looks/LookStore.h"
#include "play/stage/StartAgainButton.h"
#include "scenarios/DressUpFixture.h"

using namespace TuvoCore;

namespace {

class StartAgain : public DressUpScenario {
protected:
    void SetUp() override { DressUpScenario::SetUp(); }
    // The app is restarted while the fixture is still whole; the base teardown comes after it.
    void TearDown() override {
        app.Restart();
        DressUpScenario::TearDown();
    }
    StartAgainButton* button() const {
        return manager()->gameObject()->FindDescendant("startAgainButton")->GetComponent<StartAgainButton>();
    }
    Engine::Vector2 ButtonCentre() const {
        const auto p = button()->transform()->position();
        return {p.x, p.y};
    }
    // Puts one top on her and rubs blush onto her cheeks, so a captured look then holds two parts.
    // The sounds are cleared last: what a test finds played afterwards comes from the button and
    // not from the dressing.
    void Dress() {
        Category(7);
        PullOut(5);
        GlideTo(OnCharacter(ArtCatalog::Slot::kTop));
        LetGo();
        Category(2);
        PullOut(3);
        GlideTo(Now("blush"));
        RubAround(Now("blush"), 20);
        LetGo();
        Wait(0.6);
        sounds.clear();
    }
    int Confetti() const { return button()->celebration->particleCount(); }
};

// Both presses must leave the captured look equal to the one taken before them: the first lasts
// two frames, the second half the time needed.
TEST_F(StartAgain, AShortTapOrAHalfHoldDoesNothing) {
    OpenPlay();
    Dress();
    const Look dressed = LookKeeper::instance()->Capture();
    Press(ButtonCentre());
    app.Step(2);
    Release(ButtonCentre());
    app.Step(2);
    EXPECT_EQ(LookKeeper::instance()->Capture(), dressed);
    Press(ButtonCentre());
    Wait(0.5);
    // The fill is the held share of one second, so 0.5 s gives about 0.5; the tolerance leaves
    // room for time passing in whole frames.
    EXPECT_NEAR(button()->ring->fillAmount(), 0.5f, 0.05f) << "the ring fills while held";
    Release(ButtonCentre());
    app.Step(2);
    EXPECT_FLOAT_EQ(button()->ring->fillAmount(), 0.f);
    EXPECT_EQ(LookKeeper::instance()->Capture(), dressed);
    EXPECT_FALSE(Played(ArtCatalog::Sounds::kCelebrate[0]));
    EXPECT_EQ(Confetti(), 0);
}

TEST_F(StartAgain, AFullHoldUndressesHerWithASoundAndConfetti) {
    OpenPlay();
    Dress();
    // Guards the checks below: an empty look after the hold proves something only if both parts
    // were there before it.
    ASSERT_EQ(LookKeeper::instance()->Capture().parts.size(), 2u);
    Press(ButtonCentre());
    // Just past the full second. The checks that follow run with the finger still down, so the
    // hold itself undresses her, not the release.
    Wait(1.05);
    EXPECT_TRUE(LookKeeper::instance()->Capture().parts.empty());
    EXPECT_FALSE(Part("top")->enabled());
    // Blush goes by its alpha, while the top goes by its image being disabled.
    EXPECT_FLOAT_EQ(Part("blush")->color.a, 0.f);
    EXPECT_EQ(manager()->lastHands, 2);
    EXPECT_TRUE(Played(ArtCatalog::Sounds::kCelebrate[0]));
    EXPECT_GT(Confetti(), 0);
    Release(ButtonCentre());
    app.Step(2);
    // Writing has to be finished before the reload, or the look read back could be older than the
    // undressing.
    LookStore::FinishWriting();
    LookStore::Reload();
    ASSERT_TRUE(LookStore::Get(1));
    EXPECT_TRUE(LookStore::Get(1)->parts.empty()) << "the starting look is kept too";

    // The top's thumbnail is back, and putting a top on again shows no stale thumbnail.
    Category(7);
    // Strip indices count from 0 and the shirt art from 1, so index 1 must end up as shirt_2.
    PullOut(1);
    GlideTo(OnCharacter(ArtCatalog::Slot::kTop));
    LetGo();
    EXPECT_EQ(Part("top")->sprite->name(), "shirt_2");
}

}  // namespace
