// The tap option: with "tuvocore_tap_puts_item_on" at 1 a tap on a thumbnail puts its item on.
#include "core/Constants.h"
#include "engine/ui/ParticleSystem.h"
#include "play/items/ItemsInPlay.h"
#include "scenarios/DressUpFixture.h"

using namespace TuvoCore;

namespace {

class TapOption : public DressUpScenario {
protected:
    // The preference is set before the play scene opens. With the option off nothing is written,
    // so that test runs on the default value.
    void OpenWithOption(bool on) {
        if (on) Engine::PlayerPrefs::SetInt(TuvoCore::Constants::PreferenceKeys::kTapPutsItemOn, 1);
        OpenPlay();
    }
    // A press and a release on one point, a frame apart, so the gesture holds no movement that
    // could pull the item out.
    void TapThumbnail(int i) {
        const Engine::Vector2 at = thumbCentre(i);
        Press(at);
        app.Step();
        Release(at);
        app.Step(2);
    }
    int Sparkles() const {
        auto* glitter = manager()->character->FindDescendant("glitter")->GetComponent<Engine::ParticleSystem>();
        return glitter->particleCount();
    }
};

// Without the option the tap gives its click sound, the top's image stays disabled and the
// thumbnail stays in the strip.
TEST_F(TapOption, OffATapIsAClickAndPutsNothingOn) {
    OpenWithOption(false);
    Category(7);
    TapThumbnail(5);
    EXPECT_FALSE(Part("top")->enabled());
    EXPECT_TRUE(thumbItem(5)->image()->enabled());
    EXPECT_TRUE(Played(ArtCatalog::Sounds::kTap));
}

// With the option the cloth sound takes the place of the tap sound, and the top follows the same
// rules as a dragged one, down to the hands.
TEST_F(TapOption, OnATapPutsAWearableOnAndItsThumbnailLeavesTheStrip) {
    OpenWithOption(true);
    Category(7);
    TapThumbnail(5);
    Wait(0.5);
    ASSERT_TRUE(Part("top")->enabled());
    EXPECT_EQ(Part("top")->sprite->name(), "shirt_6");
    EXPECT_FALSE(thumbItem(5)->image()->enabled());
    // The two cloth sounds are counted together: one of them must play, once, whichever it is.
    EXPECT_EQ(PlayedCount({"cloth_drop_1", "cloth_drop_2"}), 1);
    EXPECT_FALSE(Played(ArtCatalog::Sounds::kTap));
    EXPECT_EQ(manager()->lastHands, 0) << "the hands rule of the tops holds";
    EXPECT_FALSE(ItemsInPlay::ItemInHand()) << "nothing is left in hand";

    TapThumbnail(1);  // a second top replaces the first, whose thumbnail comes back
    EXPECT_EQ(Part("top")->sprite->name(), "shirt_2");
    EXPECT_TRUE(thumbItem(5)->image()->enabled());
}

// The hat's position is read before the tap, as the tap carries no drop point; the item has to
// appear where the hat already stood.
TEST_F(TapOption, OnATapPutsAPlacedItemAtItsUsualPlaceOnHer) {
    OpenWithOption(true);
    Engine::GameObject* hat = manager()->character->FindDescendant("hat");
    const Engine::Vector3 usual = hat->transform()->localPosition();
    Category(5);
    TapThumbnail(2);
    ASSERT_TRUE(hat->activeSelf());
    // This strip has no sponge in front, so index 2 gives item 3; in the blush strip below, index
    // 0 is the sponge and index 3 gives item 3.
    EXPECT_EQ(Part("hat")->sprite->name(), "item_5_3");
    EXPECT_NEAR(hat->transform()->localPosition().x, usual.x, 0.01f);
    EXPECT_NEAR(hat->transform()->localPosition().y, usual.y, 0.01f);
}

// A colour normally builds up by rubbing, but a tap has to bring it to alpha 1 at once, with the
// rubbing sound and the sparkles.
TEST_F(TapOption, OnATapPutsAColourOnAtFullOpacityAndTheSpongeWipesIt) {
    OpenWithOption(true);
    Category(2);
    TapThumbnail(3);
    Engine::Image* blush = Part("blush");
    ASSERT_TRUE(blush->sprite);
    EXPECT_EQ(blush->sprite->name(), "item_2_3");
    EXPECT_FLOAT_EQ(blush->color.a, 1.f);
    EXPECT_GE(PlayedCount({"rub_1", "rub_2", "rub_3"}), 1);
    EXPECT_GT(Sparkles(), 0);
    EXPECT_EQ(manager()->lastZoomMode, ZoomMode::HalfBody) << "no zoom to the face for a tap";

    // Cleared so that the counts below include only what the sponge plays.
    sounds.clear();
    TapThumbnail(0);  // the sponge
    EXPECT_FLOAT_EQ(blush->color.a, 0.f);
    EXPECT_GE(PlayedCount({"sponge_1", "sponge_2", "sponge_3"}), 1);
    // The blush is already at alpha 0 here, so a second sponge tap has to stay silent.
    sounds.clear();
    TapThumbnail(0);  // nothing left to wipe: no sound
    EXPECT_EQ(PlayedCount({"sponge_1", "sponge_2", "sponge_3"}), 0);
}

}  // namespace
