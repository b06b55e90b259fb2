// Taking off: with no tool in hand, a press on what the girl wears picks it up again; dropped
// away it comes off and its thumbnail returns, dropped on her it goes back on.
#include "play/items/ItemUser.h"
#include "play/items/ItemsInPlay.h"
#include "play/items/WearableItem.h"
#include "scenarios/DressUpFixture.h"

using namespace TuvoCore;

using Engine::Vector2;

namespace {

struct Family {
    const char* name;
    int category;
    int thumbnail;     // index in the strip
    const char* part;  // the girl's part that shows it
    bool placed;
    ArtCatalog::Placement dropAt;  // on the girl, in her units
    const char* art;
};

class TakeOff : public DressUpScenario, public ::testing::WithParamInterface<Family> {
protected:
    void Wear(const Family& f) {
        Category(f.category);
        PullOut(f.thumbnail);
        GlideTo(OnCharacter(f.dropAt));
        LetGo();
        Wait(0.5);
    }
    bool Worn(const Family& f) const {
        Engine::Image* art = Part(f.part);
        return f.placed ? art->gameObject()->activeSelf() : art->enabled();
    }
    // A press on the worn art where it shows, held a moment.
    void PressOnWorn(const Family& f) {
        from_ = Now(f.part);
        last_ = from_;
        Press(from_);
        app.Step(2);
    }
    Vector2 Away() const { return {20, app.height() - 40.f}; }
};

TEST_P(TakeOff, DroppedAwayItComesOffAndItsThumbnailReturns) {
    const Family& f = GetParam();
    OpenPlay();
    Wear(f);
    ASSERT_TRUE(Worn(f));
    ASSERT_FALSE(thumbItem(f.thumbnail)->image()->enabled());
    PressOnWorn(f);
    ASSERT_TRUE(ItemsInPlay::ItemInHand()) << "the press picked it up";
    EXPECT_FALSE(Worn(f)) << "it left the girl for the finger";
    sounds.clear();
    GlideTo(Away());
    LetGo();
    Wait(0.5);
    EXPECT_FALSE(Worn(f));
    EXPECT_FALSE(ItemsInPlay::ItemInHand());
    EXPECT_TRUE(thumbItem(f.thumbnail)->image()->enabled()) << "its thumbnail is back in the strip";
    EXPECT_TRUE(Played(ArtCatalog::Sounds::kThumbAppear));
    EXPECT_EQ(manager()->lastHands, 2) << "bare arms show the second hands";
    EXPECT_EQ(manager()->characterHandsImage->sprite->name(), "girl1_hand2");

    // Put on again from the strip, then picked up and dropped back on her: worn where it fits.
    Wear(f);
    PressOnWorn(f);
    GlideTo(OnCharacter(f.dropAt));
    LetGo();
    Wait(0.5);
    EXPECT_TRUE(Worn(f));
    EXPECT_FALSE(thumbItem(f.thumbnail)->image()->enabled());
    EXPECT_EQ(Part(f.part)->sprite->name(), f.art);
}

INSTANTIATE_TEST_SUITE_P(Families, TakeOff,
                         ::testing::Values(Family{"Skirt", 8, 3, "bottom", false, ArtCatalog::Slot::kBottom,
                                                  "dress_bottom_4"},
                                           Family{"Hat", 5, 2, "hat", true, {30, 440, 0, 0}, "item_5_3"},
                                           Family{"ForearmTop", 7, 5, "top", false, ArtCatalog::Slot::kTop, "shirt_6"}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(TakeOff, ATopTakenOffBringsTheBareArmHandsBack) {
    OpenPlay();
    const Family top{"Top", 7, 5, "top", false, ArtCatalog::Slot::kTop, "shirt_6"};
    Wear(top);
    ASSERT_EQ(manager()->lastHands, 0) << "top 6 covers the forearms";
    PressOnWorn(top);
    GlideTo(Away());
    LetGo();
    EXPECT_EQ(manager()->lastHands, 2);
    EXPECT_EQ(manager()->characterHandsImage->sprite->name(), "girl1_hand2");
}

TEST_F(TakeOff, APressOnTheGirlDuringADragOfAnotherItemDoesNothingOdd) {
    OpenPlay();
    const Family top{"Top", 7, 5, "top", false, ArtCatalog::Slot::kTop, "shirt_6"};
    Wear(top);
    PullOut(1);  // another top in hand
    ItemUser* inHand = ItemsInPlay::ItemInHand();
    ASSERT_NE(inHand, nullptr);
    GlideTo(Now("top"));
    Press(Now("top"));  // a second press lands on the worn top
    app.Step(2);
    EXPECT_EQ(ItemsInPlay::ItemInHand(), inHand) << "still the one item in hand";
    EXPECT_TRUE(Worn(top)) << "the worn top was not picked up";
    LetGo();
    Wait(0.5);
    EXPECT_EQ(Part("top")->sprite->name(), "shirt_2") << "the dragged top went on";
    EXPECT_FALSE(ItemsInPlay::ItemInHand());
}

TEST_F(TakeOff, APressOnTheBareGirlOrTheBackgroundPicksUpNothing) {
    OpenPlay();
    const int children = StageChildCount();
    Press(OnCharacter(ArtCatalog::Slot::kTop));
    app.Step(2);
    Release(OnCharacter(ArtCatalog::Slot::kTop));
    app.Step(2);
    EXPECT_FALSE(ItemsInPlay::ItemInHand());
    EXPECT_EQ(StageChildCount(), children);
}

}  // namespace
