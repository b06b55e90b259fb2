/*
 * Drags wearable items out of the strip onto the character and checks where the art lands, which
 * thumbnails come back and which sounds play. Two tables feed the parameterized suites: one lists
 * the kinds with an area to hit, the other the kinds whose art glides into a slot. A test takes a
 * thumbnail, pulls it, drags the held item to a point and releases, then reads the character's
 * children and the thumbnails. Rules that belong to a single kind, such as the hat's landing or
 * the hands under a top, have tests of their own.
 */
#include <gtest/gtest.h>

#include "ItemStage.h"
#include "play/items/DressTop.h"
#include "play/items/WearableItem.h"

using namespace TuvoCore;

namespace {

namespace Slot = ArtCatalog::Slot;

class WearableStage : public ItemStage {
protected:
    // A negative category builds the thumbnail by hand from the hair accessory template and the
    // sponge's thumbnail sprite, so that kind can run through the same test bodies as the numbered
    // categories.
    ThumbnailItem* Spawner(int category, int n) {
        return category < 0 ? Thumbnail(n, ItemTemplates::HairAccessoryItem(),
                                        Engine::Resources::LoadSprite(ArtCatalog::kSpongeThumbPath))
                            : CategoryThumbnail(category, n);
    }
};

// One row per kind that has an area: the category (-1 = the hair accessory, which has none),
// its area and where a child drops it on the character.
struct AreaCase {
    const char* name;
    int category;
    const char* areaTag;
    ArtCatalog::Placement place;
};
// Hat and sunglasses share the DropArea tag but keep drop placements of their own.
const AreaCase kWithArea[] = {
    {"DressTop", 7, "DressTop", Slot::kTop},
    {"DressBottom", 8, "DressBottom", Slot::kBottom},
    {"Earings", 9, "Earings", Slot::kEarrings},
    {"EyeColor", 10, "Eyes", Slot::kEyes},
    {"HairAccessory", -1, "HairAccessory", Slot::kHairAccessory},
    {"Neckless", 11, "Neckless", Slot::kNecklace},
    {"Waist", 14, "Waist", Slot::kWaist},
    {"Wings", 6, "Wings", Slot::kWings},
    {"Hat", 5, "DropArea", Slot::kHat},
    {"Sunglasses", 12, "DropArea", Slot::kSunglasses},
    {"HairColor", 4, "Hair", Slot::kHair},
};
// The test framework appends these names to the test names, so within a table they must be unique
// and made of letters and digits.
std::string AreaName(const testing::TestParamInfo<AreaCase>& info) { return info.param.name; }

class WearableAreaTest : public WearableStage, public testing::WithParamInterface<AreaCase> {};

// What the character shows, to compare before and after.
std::vector<std::string> Look(Engine::GameObject* character) {
    // One string per direct child, in child order. An inactive hat without a sprite at 540, 900
    // reads "hat-@540.000000,900.000000", so a change of order, active flag, sprite or place makes
    // two looks unequal.
    std::vector<std::string> look;
    for (const auto& child : character->children()) {
        auto* image = child->GetComponent<Engine::Image>();
        const auto p = child->transform()->position();
        look.push_back(child->name + (child->activeSelf() ? "+" : "-") +
                       (image && image->sprite ? image->sprite->name() : "") + "@" + std::to_string(p.x) + "," +
                       std::to_string(p.y));
    }
    return look;
}

TEST_P(WearableAreaTest, DroppedOffItsAreaChangesNothingAndTheThumbnailComesBack) {
    // Look compares world positions exactly, so any motion of the stage has to be over before the
    // first look is taken.
    Engine::Runtime::StepFrames(40);
    ThumbnailItem* thumb = Spawner(GetParam().category, 2);
    const auto before = Look(character());
    Pull(thumb, {100, 300});
    DragTo({80, 1700});
    DragTo({80, 1700});
    auto* wearable = dynamic_cast<WearableItem*>(item());
    ASSERT_TRUE(wearable);
    // The sounds are copied while the item still exists; at the end of the test item() is null.
    const auto uses = wearable->useSounds();
    Release();
    Engine::Runtime::StepFrames(40);
    EXPECT_EQ(Look(character()), before);
    EXPECT_TRUE(thumb->image()->enabled());
    EXPECT_EQ(PlayedFrom(uses), 0);
    EXPECT_EQ(PlayedFrom(Names({ArtCatalog::Sounds::kThumbAppear})), 1);
    EXPECT_FALSE(item());
}

TEST_P(WearableAreaTest, DroppedOverItsAreaIsWornAndTheThumbnailStaysHidden) {
    ThumbnailItem* thumb = Spawner(GetParam().category, 3);
    DropOn(thumb, GetParam().place);
    EXPECT_FALSE(thumb->image()->enabled());
    // The flag decides whether a release brings the thumbnail back. Over the area it is false, so
    // neither the picture nor the appear sound may follow.
    EXPECT_FALSE(thumb->needToAppearAfterRelease);
    EXPECT_EQ(PlayedFrom(Names({ArtCatalog::Sounds::kThumbAppear})), 0);
}

TEST_P(WearableAreaTest, LeavingTheAreaAgainBeforeTheDropBringsTheThumbnailBack) {
    ThumbnailItem* thumb = Spawner(GetParam().category, 3);
    Pull(thumb, {540, 300});
    Engine::Runtime::StepFrames(31);
    DragTo(Onto(GetParam().place));
    DragTo(Onto(GetParam().place));
    // The flag follows the finger during the drag, before any release: false over the area, true
    // again once the item has left it.
    EXPECT_FALSE(thumb->needToAppearAfterRelease);
    DragTo({60, 1800});
    DragTo({60, 1800});
    EXPECT_TRUE(thumb->needToAppearAfterRelease);
    Release();
    EXPECT_TRUE(thumb->image()->enabled());
}

// Eleven rows through three test bodies make 33 tests; a new row is covered by all three without
// further code.
INSTANTIATE_TEST_SUITE_P(Kinds, WearableAreaTest, testing::ValuesIn(kWithArea), AreaName);

// The slot kinds: the art goes into the slot and glides from the drop point to its place.
struct SlotCase {
    const char* name;
    int category;
    const char* areaTag;
    ArtCatalog::Placement place;
    // A path with a place for the item number. The sprite's expected name is whatever follows the
    // last slash of the filled-in path.
    const char* artFormat;
    // Whether the slot must take the sprite's own width. The kinds with false skip that check.
    bool nativeSize;
};
// Eight of the eleven kinds above; hat, sunglasses and hair colour are left out.
const SlotCase kSlots[] = {
    {"DressTop", 7, "DressTop", Slot::kTop, ArtCatalog::kTopsPath, true},
    {"DressBottom", 8, "DressBottom", Slot::kBottom, ArtCatalog::kBottomsPath, true},
    {"Earings", 9, "Earings", Slot::kEarrings, ArtCatalog::kEarringsPath, false},
    {"EyeColor", 10, "Eyes", Slot::kEyes, ArtCatalog::kEyeColorPath, false},
    {"HairAccessory", -1, "HairAccessory", Slot::kHairAccessory, ArtCatalog::kHairAccessoriesPath, false},
    {"Neckless", 11, "Neckless", Slot::kNecklace, ArtCatalog::kNecklacesPath, true},
    {"Waist", 14, "Waist", Slot::kWaist, ArtCatalog::kWaistPath, true},
    {"Wings", 6, "Wings", Slot::kWings, ArtCatalog::kWingsPath, true},
};
std::string SlotName(const testing::TestParamInfo<SlotCase>& info) { return info.param.name; }

class SlotWearableTest : public WearableStage, public testing::WithParamInterface<SlotCase> {};

TEST_P(SlotWearableTest, TheArtGlidesFromTheDropPointIntoTheSlot) {
    Engine::Image* slot = Area(GetParam().areaTag);
    // Noted before the pull and in local coordinates, which do not change when a parent is zoomed
    // or moved. Pulling an eye colour, for one, zooms to the face.
    const Engine::Vector3 place = slot->transform()->localPosition();
    Pull(Spawner(GetParam().category, 4), {540, 300});
    Engine::Runtime::StepFrames(31);
    // The offset gives the glide a distance to cover. Dropped right on its place, the art would
    // look the same whether it glided or jumped.
    const Engine::Vector2 drop = Onto(GetParam().place) + Engine::Vector2{25, -15};
    DragTo(drop);
    DragTo(drop);
    auto* wearable = dynamic_cast<WearableItem*>(item());
    ASSERT_TRUE(wearable);
    const auto uses = wearable->useSounds();
    // The release is spelled out here so the slot can be read at the very start of the glide:
    // pointer up, one step, then ReleaseItem called directly with no further frame before the
    // first check.
    Engine::Input::InjectPointerUp(Engine::Input::kMouseId, drop);
    Engine::Runtime::Step();
    wearable->thumbnailItem->ReleaseItem(nullptr);
    EXPECT_NEAR(slot->transform()->position().x, drop.x, 0.5f) << "starts at the drop point";
    EXPECT_EQ(PlayedFrom(uses), 1);
    Engine::Runtime::StepFrames(30);  // 0.5 s, past the 0.3 s glide
    EXPECT_NEAR(slot->transform()->localPosition().x, place.x, 1e-3f);
    EXPECT_NEAR(slot->transform()->localPosition().y, place.y, 1e-3f);
    ASSERT_TRUE(slot->sprite);
    // With no slash in the path rfind gives npos, and npos + 1 wraps to 0, so the whole path would
    // be the name.
    const std::string path = GamePlayManager::FormatPath(GetParam().artFormat, 4);
    EXPECT_EQ(slot->sprite->name(), path.substr(path.rfind('/') + 1));
    if (GetParam().nativeSize) {
        EXPECT_EQ(slot->transform()->sizeDelta.x, slot->sprite->nativeSize().x);
    }
    EXPECT_TRUE(slot->enabled());
}

TEST_P(SlotWearableTest, ASecondItemReplacesTheFirstAndBringsTheFirstThumbnailBack) {
    ThumbnailItem* first = Spawner(GetParam().category, 1);
    ThumbnailItem* second = Spawner(GetParam().category, 6);
    DropOn(first, GetParam().place);
    EXPECT_FALSE(first->image()->enabled());
    DropOn(second, GetParam().place);
    // A slot wears one item, so putting on the second gives up the first: its thumbnail shows
    // again while the second one's is hidden.
    EXPECT_TRUE(first->image()->enabled());
    EXPECT_FALSE(second->image()->enabled());
    const std::string path = GamePlayManager::FormatPath(GetParam().artFormat, 6);
    EXPECT_EQ(Area(GetParam().areaTag)->sprite->name(), path.substr(path.rfind('/') + 1));
}

TEST_P(SlotWearableTest, AWornThumbnailOfARebuiltStripCountsAsEmpty) {
    ThumbnailItem* old = Spawner(GetParam().category, 1);
    DropOn(old, GetParam().place);
    Engine::Destroy(old->gameObject());  // the strip is rebuilt for another category
    // After this step the thumbnail recorded as worn no longer exists. The next drop must treat
    // the slot as empty and bring nothing back, hence no appear sound.
    Engine::Runtime::Step();
    ThumbnailItem* fresh = Spawner(GetParam().category, 2);
    DropOn(fresh, GetParam().place);
    EXPECT_FALSE(fresh->image()->enabled());
    EXPECT_EQ(PlayedFrom(Names({ArtCatalog::Sounds::kThumbAppear})), 0);
}

INSTANTIATE_TEST_SUITE_P(Kinds, SlotWearableTest, testing::ValuesIn(kSlots), SlotName);

class WearableRulesTest : public WearableStage {};

TEST_F(WearableRulesTest, AHatLandsExactlyWhereItWasShownPartlyOverTheDropArea) {
    // The hat's middle is just inside the drop area's top edge; most of it is above.
    Pull(CategoryThumbnail(5, 2), {540, 300});
    Engine::Runtime::StepFrames(31);
    const Engine::Vector2 drop = Onto({Slot::kHat.x + 70, Slot::kDropArea.y + Slot::kDropArea.height / 2 + 40, 0, 0});
    DragTo(drop);
    DragTo(drop);
    // Position and pivot are both read before the release. A transform's position is that of its
    // pivot, so the same position with another pivot would still shift the picture.
    const Engine::Vector3 shown = item()->transform()->position();
    const Engine::Vector2 pivot = item()->transform()->pivot;
    Release();
    Engine::GameObject* hat = character()->Find("hat");
    EXPECT_TRUE(hat->activeSelf());
    EXPECT_NEAR(hat->transform()->position().x, shown.x, 1e-3f);
    EXPECT_NEAR(hat->transform()->position().y, shown.y, 1e-3f);
    EXPECT_EQ(hat->transform()->pivot.x, pivot.x);
    EXPECT_EQ(hat->transform()->pivot.y, pivot.y);
    // Category 5, item 2.
    EXPECT_EQ(hat->GetComponent<Engine::Image>()->sprite->name(), "item_5_2");
    EXPECT_EQ(hat->transform()->sizeDelta.x, hat->GetComponent<Engine::Image>()->sprite->nativeSize().x);
}

TEST_F(WearableRulesTest, AHairClipLandsAnywhereAndItsThumbnailStaysHidden) {
    ThumbnailItem* thumb = CategoryThumbnail(13, 3);
    DropAt(thumb, {100, 1700});  // on the background, far from the character
    // The clip is shown by the child named sikot. It must appear at the very point of the drop,
    // not be drawn to a place on the character.
    Engine::GameObject* hairClip = character()->Find("sikot");
    EXPECT_TRUE(hairClip->activeSelf());
    EXPECT_NEAR(hairClip->transform()->position().x, 100, 1e-3f);
    EXPECT_NEAR(hairClip->transform()->position().y, 1700, 1e-3f);
    EXPECT_FALSE(thumb->image()->enabled());
    EXPECT_EQ(PlayedFrom(Names({ArtCatalog::Sounds::kThumbAppear})), 0);
    ThumbnailItem* next = CategoryThumbnail(13, 5);
    DropAt(next, {900, 200});
    EXPECT_TRUE(thumb->image()->enabled()) << "the replaced clip's thumbnail returns";
    EXPECT_FALSE(next->image()->enabled());
}

TEST_F(WearableRulesTest, HairColourUsesTheCurrentGirlsArt) {
    for (int girl : {3, 5}) {
        ChooseGirl(girl);
        DropOn(CategoryThumbnail(4, 6), Slot::kHair);
        // The thumbnails are category 4 but the art is numbered 8: item 6 is item_8_6_3 on girl 3
        // and item_8_6_5 on girl 5.
        EXPECT_EQ(play()->hairImage->sprite->name(), "item_8_6_" + std::to_string(girl));
    }
}

TEST_F(WearableRulesTest, EyeColourGoesBackFromTheFaceZoomDroppedOrNot) {
    // The face zoom starts with the pull, so it has to end both for a drop on the eyes and for a
    // miss.
    for (bool onTheEyes : {true, false}) {
        Pull(CategoryThumbnail(10, 2), {540, 300});
        EXPECT_EQ(play()->lastZoomMode, ZoomMode::Face);
        Engine::Runtime::StepFrames(31);
        const Engine::Vector2 drop = onTheEyes ? Onto(Slot::kEyes) : Engine::Vector2{100, 1800};
        DragTo(drop);
        DragTo(drop);
        Release();
        EXPECT_EQ(play()->lastZoomMode, ZoomMode::Original);
        // The mode changes with the release, while the scale gets 40 frames, about 0.67 s, to
        // travel back to 1.
        Engine::Runtime::StepFrames(40);
        EXPECT_FLOAT_EQ(play()->screen->transform()->localScale.x, 1.f);
    }
}

TEST_F(WearableRulesTest, TheHandsRuleGroups) {
    for (int n = 1; n <= 70; ++n) {
        // Running from 1 to 70 crosses both edges of every group: 4 is out, 5 and 15 are in, 16 is
        // out, and 64 to 70 show that nothing follows the last group.
        const bool group = (n >= 5 && n <= 15) || (n >= 28 && n <= 31) || (n >= 44 && n <= 47) || (n >= 60 && n <= 63);
        EXPECT_EQ(DressTop::CoversForearms(n), group) << "top " << n;
    }
}

TEST_F(WearableRulesTest, TopsSwitchTheHandsOnlyWhenTheKindOfHandsChanges) {
    ChooseGirl(4);
    struct Step {
        int top;
        int lastHands;
        // Compared only in rows that expect a change, so the first row can leave it empty.
        const char* sprite;
        bool changed;
    };
    // Top 2 is outside the groups and keeps the hands she starts with. Top 5 enters a group and
    // sets 0, 15 stays inside, 16 leaves and sets 2, 1 stays outside, 9 enters again. Only a
    // crossing may change the sprite.
    const Step steps[] = {{2, 2, "", false},
                          {5, 0, "girl4_hand", true},
                          {15, 0, "girl4_hand", false},
                          {16, 2, "girl4_hand2", true},
                          {1, 2, "girl4_hand2", false},
                          {9, 0, "girl4_hand", true}};
    Engine::Image* hands = play()->characterHandsImage.get();
    for (const Step& s : steps) {
        const auto before = hands->sprite;
        DropOn(CategoryThumbnail(7, s.top), Slot::kTop);
        EXPECT_EQ(play()->lastHands, s.lastHands) << "top " << s.top;
        ASSERT_TRUE(hands->sprite);
        EXPECT_EQ(hands->sprite != before, s.changed) << "top " << s.top;
        if (s.changed) {
            EXPECT_EQ(hands->sprite->name(), s.sprite) << "top " << s.top;
        }
    }
}

}  // namespace

namespace {

// A held pair of earrings is their thumbnail under the finger (nothing of the worn art spread
// over her face), and the worn pair grows from that size into its place.
TEST_F(WearableStage, EarringsAreHeldAsTheirThumbnailAndGrowIntoPlace) {
    ThumbnailItem* thumb = CategoryThumbnail(9, 2);
    Pull(thumb, {540, 200});
    ASSERT_TRUE(item());
    // The thumbnail picture sits on the held item's first child. The item's own image is present
    // but has alpha 0, so none of the worn art shows during the drag.
    auto* held = item()->gameObject()->GetChild(0)->GetComponent<Engine::Image>();
    ASSERT_TRUE(held);
    EXPECT_EQ(held->sprite, thumb->image()->sprite);
    EXPECT_FLOAT_EQ(item()->GetComponent<Engine::Image>()->color.a, 0.f);
    Engine::Runtime::StepFrames(31);
    DragTo(Onto(Slot::kEarrings));
    DragTo(Onto(Slot::kEarrings));
    Release();
    Engine::GameObject* slot = Area("Earings")->gameObject();
    // Read right after the release, while the pair is still growing; 40 frames later the scale has
    // to be exactly full size.
    EXPECT_LT(slot->transform()->localScale.x, 1.f) << "starts at the held size";
    EXPECT_NE(slot->GetComponent<Engine::Image>()->sprite, thumb->image()->sprite) << "worn art, not the thumbnail";
    Engine::Runtime::StepFrames(40);
    EXPECT_FLOAT_EQ(slot->transform()->localScale.x, 1.f);
}

}  // namespace
