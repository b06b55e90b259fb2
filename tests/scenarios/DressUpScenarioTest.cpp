// Makeup and wearables played through real pointer events on the game's own play scene.
#include "audio/SoundManager.h"
#include "engine/ui/Animator.h"
#include "engine/ui/Image.h"
#include "play/girl/GirlReaction.h"
#include "play/items/ItemUser.h"
#include "play/items/ItemsInPlay.h"
#include "play/items/WearableItem.h"
#include "scenarios/DressUpFixture.h"
#include "tables/ArtCatalog.h"

using namespace TuvoCore;

using Engine::Vector2;

namespace {

// Adds nothing to the base fixture beyond a suite name for this namespace. The tests share one
// order: open the play screen, load a category, pull an item out, glide, then rub or let go.
// Category comes before the pull because it waits for the strip to settle and clears the recorded
// sounds, so a later PlayedCount covers only what the test itself did.
class DressUp : public DressUpScenario {};

TEST_F(DressUp, BlushRubbedOnTheCheekThenWipedOffWithTheSponge) {
    OpenPlay();
    Category(2);
    PullOut(3);
    GlideTo(Now("blush"));
    RubAround(Now("blush"), 30);
    Engine::Image* blush = Part("blush");
    ASSERT_TRUE(blush->sprite);
    EXPECT_EQ(blush->sprite->name(), "item_2_3");
    // At 0.015 of alpha a step, 30 steps give 0.45. The tolerance is two steps, so 0.42 to 0.48
    // passes.
    EXPECT_NEAR(blush->color.a, 30 * 0.015f, 2 * 0.015f);
    EXPECT_GE(PlayedCount({"rub_1", "rub_2", "rub_3"}), 1);
    LetGo();
    Wait(0.6);
    // Read after the release and the wait, so the sponge is measured against the settled alpha.
    const float rubbed = blush->color.a;
    PullOut(0);  // the sponge
    GlideTo(Now("blush"));
    RubAround(Now("blush"), 20);
    EXPECT_LT(blush->color.a, rubbed);
    // Twenty steps of wiping only fade the colour; the sprite stays assigned.
    EXPECT_EQ(blush->sprite->name(), "item_2_3");
    LetGo();
}

TEST_F(DressUp, ASpongeOverABareFacePlaysNothing) {
    OpenPlay();
    Category(1);
    PullOut(0);
    GlideTo(Now("lipstick"));
    RubAround(Now("lipstick"), 30);
    EXPECT_EQ(PlayedCount({"sponge_1", "sponge_2", "sponge_3"}), 0);
    EXPECT_FLOAT_EQ(Part("lipstick")->color.a, 0.f);
    LetGo();
}

TEST_F(DressUp, ASecondTopReplacesTheFirstAndItsThumbnailComesBack) {
    OpenPlay();
    Category(7);
    PullOut(1);
    GlideTo(OnCharacter(ArtCatalog::Slot::kTop));
    LetGo();
    Wait(0.5);
    EXPECT_FALSE(thumbItem(1)->image()->enabled());
    PullOut(5);
    GlideTo(OnCharacter(ArtCatalog::Slot::kTop));
    LetGo();
    Wait(0.5);
    EXPECT_TRUE(thumbItem(1)->image()->enabled()) << "the first top's thumbnail is back";
    EXPECT_FALSE(thumbItem(5)->image()->enabled());
    // Shirt sprites are numbered one above the strip index, so index 5 shows shirt_6.
    EXPECT_EQ(Part("top")->sprite->name(), "shirt_6");
    EXPECT_EQ(manager()->lastHands, 0) << "top 6 covers the forearms";
    // Sounds add up over the whole test, and either variant counts: one drop for each of the two
    // tops.
    EXPECT_EQ(PlayedCount({"cloth_drop_1", "cloth_drop_2"}), 2);
}

// Worn, replaced (so shown again), then pulled once more and dropped beside her.
TEST_F(DressUp, AThumbnailPulledAgainAfterItsItemWasReplacedComesBackWhenDroppedBeside) {
    OpenPlay();
    Category(7);
    for (int top : {1, 5}) {
        PullOut(top);
        GlideTo(OnCharacter(ArtCatalog::Slot::kTop));
        LetGo();
        Wait(0.5);
    }
    ASSERT_TRUE(thumbItem(1)->image()->enabled());
    // The pull ends 180 above the thumbnail's centre. LetGo has cleared last_, so the next glide
    // starts there and comes down to 60 above it.
    PullOut(1);
    EXPECT_FALSE(thumbItem(1)->image()->enabled()) << "hidden while held";
    // Down beside the strip, never over her top.
    GlideTo({from_.x, from_.y + 60.f});
    auto* top = dynamic_cast<WearableItem*>(ItemsInPlay::ItemInHand());
    ASSERT_NE(top, nullptr);
    // Guards the premise: if the item counted as over her, the release would put it on and the
    // checks below would test another path.
    ASSERT_FALSE(top->isInsideCol);
    LetGo();
    EXPECT_TRUE(thumbItem(1)->image()->enabled()) << "neither held nor worn";
    EXPECT_FALSE(thumbItem(5)->image()->enabled()) << "still worn";
    EXPECT_EQ(Part("top")->sprite->name(), "shirt_6");
}

TEST_F(DressUp, ABrushHeldStillStopsRockingAndSounding) {
    OpenPlay();
    Category(2);
    PullOut(3);
    GlideTo(Now("blush"));
    RubAround(Now("blush"), 12);
    Engine::Animator* brush = ItemsInPlay::ItemInHand()->GetComponent<Engine::Animator>();
    ASSERT_NE(brush, nullptr);
    EXPECT_FALSE(brush->GetBool("idle")) << "rocks while it rubs";
    // Steps without a Move keep the pointer pressed but still, which is what has to stop the
    // rocking and the sound.
    app.Step(2);  // the finger stays where it is
    EXPECT_TRUE(brush->GetBool("idle"));
    EXPECT_FALSE(TuvoCore::SoundManager::instance()->IsPlaying(0));
    RubAround(Now("blush"), 4);
    EXPECT_FALSE(brush->GetBool("idle")) << "and rubs again when the finger moves";
}

TEST_F(DressUp, AnItemLandingOnHerMakesHerBounceAndGiggle) {
    OpenPlay();
    Category(7);
    // Taken before anything lands on her, as the height the bounce must return to.
    const float restY = manager()->character->transform()->localPosition().y;
    PullOut(1);
    GlideTo(OnCharacter(ArtCatalog::Slot::kTop));
    LetGo();
    EXPECT_EQ(GirlReaction::instance()->reactions(), 1);
    EXPECT_EQ(PlayedCount({"giggle_1", "giggle_2", "ooh"}), 1);
    // Stops halfway through the bounce, when she should be clearly above her rest height.
    Wait(GirlReaction::kBounceDelay + GirlReaction::kBounceTime / 2);
    EXPECT_GT(manager()->character->transform()->localPosition().y, restY + 1.f) << "up in the bounce";
    // Together the two waits pass the end of the bounce by half its length plus 0.1 s.
    Wait(GirlReaction::kBounceTime + 0.1);
    EXPECT_NEAR(manager()->character->transform()->localPosition().y, restY, 0.01f) << "and back where she was";
}

TEST_F(DressUp, AColourRubbedToFullMakesHerReactOnce) {
    OpenPlay();
    Category(1);  // lipstick
    PullOut(1);
    Wait(0.6);
    GlideTo(Now("lipstick"));
    // 90 steps would add up to 1.35, so about 23 of them rub an already full colour. Alpha must
    // stay at 1 and the reaction must not repeat.
    RubAround(Now("lipstick"), 90);  // 0.015 a step: full after about 67
    EXPECT_FLOAT_EQ(Part("lipstick")->color.a, 1.f);
    EXPECT_EQ(GirlReaction::instance()->reactions(), 1);
    LetGo();
}

TEST_F(DressUp, ATopDroppedBesideTheGirlChangesNothing) {
    OpenPlay();
    Category(7);
    Engine::Image* top = Part("top");
    const auto sprite = top->sprite;
    const bool shown = top->enabled();
    PullOut(2);
    // The origin is at the bottom left, so this point is near the top left corner.
    GlideTo({20, app.height() - 40.f});
    LetGo();
    EXPECT_TRUE(thumbItem(1)->image()->enabled());
    EXPECT_EQ(top->sprite, sprite);
    EXPECT_EQ(top->enabled(), shown);
    EXPECT_EQ(PlayedCount({ArtCatalog::Sounds::kThumbAppear}), 1);
    EXPECT_EQ(PlayedCount({"cloth_drop_1", "cloth_drop_2"}), 0);
}

TEST_F(DressUp, AHatLandsWhereItWasShown) {
    OpenPlay();
    Category(5);
    PullOut(2);
    GlideTo(OnCharacter({30, 440, 0, 0}));
    // Has to be read while the hat is still in hand; after the release it is compared with the hat
    // object on the character.
    const auto shown = ItemsInPlay::ItemInHand()->transform()->position();
    LetGo();
    Engine::GameObject* hat = manager()->character->FindDescendant("hat");
    ASSERT_TRUE(hat);
    EXPECT_TRUE(hat->activeSelf());
    EXPECT_NEAR(hat->transform()->position().x, shown.x, 0.01f);
    EXPECT_NEAR(hat->transform()->position().y, shown.y, 0.01f);
}

}  // namespace
