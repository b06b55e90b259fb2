/*
 * Drives the thumbnail strip with simulated presses, moves and releases, stepping the app between
 * them, and checks what the strip, the stage and the zoom make of each gesture. The tests cover
 * the strip's layout, a plain tap, the choice between pulling an item out and scrolling, and an
 * item's position and scale while it is dragged. A gesture is settled by its first movement, so
 * the frame stepped after that movement matters: without it the later moves would blur the choice.
 */
#include <cmath>

#include "engine/ui/Animator.h"
#include "engine/ui/Image.h"
#include "engine/ui/ScrollRect.h"
#include "play/items/ItemUser.h"
#include "play/items/ItemsInPlay.h"
#include "scenarios/PlayScenarioFixture.h"

using namespace TuvoCore;

using Engine::Vector2;

namespace {
constexpr int kCategory0Thumbs = 9;  // the sponge and eight mascaras
}

// Index 0 is the sponge, so for the mascaras the strip index, the item number and the number in
// the thumbnail's name are the same.
TEST_F(PlayScenario, CategoryZeroStripStartsWithTheSponge) {
    OpenPlay();
    GamePlayManager* m = manager();
    EXPECT_EQ(m->currentCategory, 0);
    ASSERT_EQ(m->itemsContent->gameObject()->childCount(), kCategory0Thumbs);
    EXPECT_EQ(thumbItem(0)->ItemNumber(), 0);
    EXPECT_EQ(thumb(0)->GetComponent<Engine::Image>()->sprite, m->spongeThumb);
    EXPECT_EQ(thumbItem(0)->ItemUserTemplate().name(), "MascaraSponge");
    for (int i = 1; i < kCategory0Thumbs; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(thumbItem(i)->ItemNumber(), i);
        ASSERT_TRUE(thumb(i)->GetComponent<Engine::Image>()->sprite);
        EXPECT_EQ(thumb(i)->GetComponent<Engine::Image>()->sprite->name(), "thumb_0_" + std::to_string(i));
        EXPECT_EQ(thumbItem(i)->ItemUserTemplate().name(), "Mascara");
        // Thumbnails stand 180 apart from 110 on: number 1 at 290, number 8 at 1550.
        EXPECT_FLOAT_EQ(thumb(i)->transform()->anchoredPosition.x, 110.f + 180.f * static_cast<float>(i));
    }
    // The content ends one full step past the last thumbnail: 110 + 180 * 9 = 1730.
    EXPECT_FLOAT_EQ(m->itemsContent->rect().width, 110.f + 180.f * kCategory0Thumbs);
}

// Press and release fall on the same point, so no movement can turn the tap into a pull. The child
// count taken beforehand shows that no item was added to the stage.
TEST_F(PlayScenario, TapOnAThumbnailClicksAndSpawnsNothing) {
    OpenPlay();
    const int children = StageChildCount();
    const Vector2 at = thumbCentre(2);
    Press(at);
    app.Step();
    Release(at);
    app.Step();
    EXPECT_TRUE(Played("tap"));
    EXPECT_EQ(thumbItem(2)->ThumbnailAnimator()->currentState(), "click");
    EXPECT_FALSE(ItemsInPlay::ItemInHand());
    EXPECT_EQ(StageChildCount(), children);
    EXPECT_TRUE(thumb(2)->GetComponent<Engine::Image>()->enabled());
}

// One gesture and its expected outcome: firstMove is the movement that decides, and spawns tells
// whether an item must come out.
struct PullCase {
    const char* name;
    Vector2 firstMove;  // world pixels, y up
    bool onThumbnail;
    bool spawns;
};

class StripPull : public PlayScenario, public ::testing::WithParamInterface<PullCase> {};

// Each case makes its first move, then a second one that goes 150 pixels up. A sideways start must
// stay a scroll despite that later rise, and a pull must stay a pull.
TEST_P(StripPull, OnlyAnUpwardPullOnAThumbnailTakesTheItemOut) {
    const PullCase& c = GetParam();
    OpenPlay();
    const int children = StageChildCount();
    Engine::RectTransform* content = manager()->itemsContent.get();
    const float contentX = content->anchoredPosition.x;
    // A gap between the second and third thumbnails is bare strip.
    const Vector2 start = c.onThumbnail ? thumbCentre(2) : (thumbCentre(1) + thumbCentre(2)) * 0.5f;
    Press(start);
    app.Step();
    Move(start + c.firstMove);
    app.Step();
    // The rest of the gesture goes on and then up: it never changes what the first movement chose.
    const Vector2 end = start + c.firstMove * 2 + Vector2{0, 150};
    Move(end);
    app.Step();
    EXPECT_EQ(static_cast<bool>(ItemsInPlay::ItemInHand()), c.spawns);
    EXPECT_EQ(StageChildCount(), children + (c.spawns ? 1 : 0));
    auto* scroll = manager()->scrollPanel->GetComponent<Engine::ScrollRect>();
    // While an item is in hand the scroll rect is disabled, which keeps the strip still under the
    // drag; the release has to enable it again.
    EXPECT_EQ(scroll->enabled(), !c.spawns);
    if (c.spawns) {
        EXPECT_FALSE(thumb(2)->GetComponent<Engine::Image>()->enabled());
        EXPECT_EQ(ItemsInPlay::ItemInHand()->thumbnailItem.get(), thumbItem(2));
        // Compared exactly: a pull may not shift the strip even slightly.
        EXPECT_EQ(content->anchoredPosition.x, contentX);
    } else if (c.firstMove.x != 0) {
        // Asked only of cases with a sideways part; a straight move down, or up from the bare
        // strip, gives the strip no such distance to follow.
        EXPECT_NE(content->anchoredPosition.x, contentX);  // the strip followed the finger
    }
    Release(end);
    app.Step(2);
    EXPECT_TRUE(scroll->enabled());
    EXPECT_FALSE(ItemsInPlay::ItemInHand());
}

// The limit lies on the diagonal: (30, 30) still takes the item out, since the rise equals the
// sideways part, while (31, 30) scrolls. The last case rises steeply but starts between
// thumbnails, so there is no item to take.
INSTANTIATE_TEST_SUITE_P(
    Gestures, StripPull,
    ::testing::Values(PullCase{"DiagonalRight", {30, 30}, true, true}, PullCase{"DiagonalLeft", {-30, 30}, true, true},
                      PullCase{"StraightUp", {0, 40}, true, true}, PullCase{"JustPastDiagonal", {31, 30}, true, false},
                      PullCase{"Sideways", {-60, 0}, true, false}, PullCase{"SidewaysDown", {40, -10}, true, false},
                      PullCase{"Down", {0, -40}, true, false}, PullCase{"UpFromBareStrip", {0, 40}, false, false}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(PlayScenario, PulledItemFollowsThePointerThroughTheFaceZoomAndReleaseBringsTheThumbnailBack) {
    OpenPlay();
    const Vector2 start = thumbCentre(3);
    Press(start);
    app.Step();
    // Ten sideways against forty up is well inside the range that counts as a pull.
    Vector2 at = start + Vector2{10, 40};
    Move(at);
    app.Step();
    ASSERT_TRUE(ItemsInPlay::ItemInHand());
    ItemUser* item = ItemsInPlay::ItemInHand();
    EXPECT_EQ(item->gameObject()->parent(), manager()->gameObject());  // the stage, not the strip
    EXPECT_TRUE(Played("item_pickup"));
    EXPECT_EQ(manager()->lastZoomMode, ZoomMode::Face);  // the mascara asks for the face
    // The item must sit on the pointer in every frame, also while the zoom changes the scale of
    // the character under it.
    for (int frame = 0; frame < 40; ++frame) {
        at = at + Vector2{3, 12};
        Move(at);
        app.Step();
        SCOPED_TRACE(frame);
        const Engine::Vector3 p = item->transform()->position();
        EXPECT_NEAR(p.x, at.x, 0.01f);
        EXPECT_NEAR(p.y, at.y, 0.01f);
        EXPECT_EQ(item->transform()->localScale, manager()->character->transform()->localScale);
    }
    EXPECT_GT(manager()->screen->transform()->localScale.x, 1.4f);  // the face zoom ran meanwhile
    sounds.clear();
    Release(at);
    app.Step();
    EXPECT_TRUE(Played("thumb_appear"));
    EXPECT_TRUE(thumb(3)->GetComponent<Engine::Image>()->enabled());
    EXPECT_EQ(thumbItem(3)->ThumbnailAnimator()->currentState(), "appear");
    EXPECT_EQ(manager()->lastZoomMode, ZoomMode::Original);
    // The thumbnail is back after the first frame; the empty hand is checked one frame later.
    app.Step();
    EXPECT_FALSE(ItemsInPlay::ItemInHand());
}

TEST_F(PlayScenario, ItemScaleFollowsABodyZoomWhileDragged) {
    OpenPlay();
    // Earrings ask for half body when pulled out, so start from full body.
    manager()->LoadCategory(9);
    Wait(0.7);
    auto* scroll = manager()->scrollPanel->GetComponent<Engine::ScrollRect>();
    // The strip must have come to rest at its left end before thumbCentre(1) is read, or the press
    // could miss the thumbnail.
    app.RunUntil([&] { return scroll->horizontalNormalizedPosition() <= 0.01f; }, 600);
    manager()->ZoomToModeFromButton();
    Wait(0.6);
    // The drag can show a zoom only if it starts from another one, so the test stops here unless
    // full body was reached.
    ASSERT_EQ(manager()->originalZoom, ZoomMode::FullBody);
    const float fullScale = manager()->character->transform()->localScale.x;
    const Vector2 start = thumbCentre(1);
    Press(start);
    app.Step();
    Vector2 at = start + Vector2{0, 40};
    Move(at);
    app.Step();
    ASSERT_TRUE(ItemsInPlay::ItemInHand());
    ItemUser* item = ItemsInPlay::ItemInHand();
    bool sawInBetween = false;
    for (int frame = 0; frame < 35; ++frame) {
        at = at + Vector2{0, 8};
        Move(at);
        app.Step();
        const float s = item->transform()->localScale.x;
        // Exact equality in each frame: an item that took over the character's scale a frame late
        // would fail while the zoom runs.
        EXPECT_EQ(s, manager()->character->transform()->localScale.x);
        // Notes a scale strictly between the full-body one and 2.39, which proves that the item
        // was compared during the zoom and not merely before and after it.
        sawInBetween = sawInBetween || (s > fullScale + 0.01f && s < 2.39f);
    }
    EXPECT_TRUE(sawInBetween);
    EXPECT_EQ(manager()->originalZoom, ZoomMode::HalfBody);
    Release(at);
    app.Step(2);
}
