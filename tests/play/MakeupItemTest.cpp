/*
 * Drives the makeup tools and their sponges by simulated drags and checks the opacity, sprite,
 * sounds, glitter and zoom that result. A test pulls an item out of a thumbnail, reaches a face
 * area, rubs there and reads the Image of that area. Reaching already counts as one rubbing step,
 * so the expected opacities are worked out from the rubs plus one. Behaviour shared by all tools
 * or all sponges runs once per table row, and rules of a single tool have tests of their own.
 */
#include <gtest/gtest.h>

#include "ItemStage.h"
#include "engine/scene/Tween.h"
#include "play/items/MakeupItem.h"

using namespace TuvoCore;

namespace {

namespace Slot = ArtCatalog::Slot;

// One row per tool: its category, the tag and placement of its face area, the art format.
struct ToolCase {
    const char* name;
    int category;
    const char* areaTag;
    ArtCatalog::Placement area;
    const char* artFormat;
    // Opacity gained per rubbing step. From transparent, 0.015 fills the layer in 67 steps and
    // 0.007 in 143.
    float fade;
};
const ToolCase kTools[] = {
    {"Mascara", 0, "Eyelashes", Slot::kEyes, ArtCatalog::kMascaraPath, 0.007f},
    {"Lipstick", 1, "Lips", Slot::kLipsSmall, ArtCatalog::kLipstickSmallPath, 0.015f},
    {"BlushBrush", 2, "Cheek", Slot::kCheeks, ArtCatalog::kBlushPath, 0.015f},
    {"EyeShadeBrush", 3, "EyeShadow", Slot::kEyes, ArtCatalog::kEyeShadowPath, 0.015f},
};
// A sprite's name is the last part of its path. Without a slash, rfind gives npos, and adding 1
// wraps to 0, so the whole path is kept.
std::string FileName(const char* format, int n) {
    const std::string path = GamePlayManager::FormatPath(format, n);
    return path.substr(path.rfind('/') + 1);
}
// gtest puts this after each test's name, so the names in the table must be unique and made of
// letters, digits or underscores.
std::string ToolName(const testing::TestParamInfo<ToolCase>& info) { return info.param.name; }

class MakeupToolTest : public ItemStage, public testing::WithParamInterface<ToolCase> {
protected:
    Engine::Image* layer() const { return Area(GetParam().areaTag); }
    Engine::Vector2 area() const { return Now(GetParam().areaTag); }
    // Pulls the tool out, reaches the area (one rubbing step) and rubs `steps` more.
    void RubWith(int itemNumber, int steps) {
        // The area's position is asked for again after the pull, because pulling zooms the screen
        // and shifts the face under the finger.
        Pull(CategoryThumbnail(GetParam().category, itemNumber), {area().x, 300});
        Reach(GetParam().areaTag);
        Rub(area(), steps);
    }
};

// The first round is one step for reaching plus nine rubs, ten in all: 0.07 for the mascara and
// 0.15 for the others. The second adds 1 + 3 steps on top, so the mascara ends at 0.098.
TEST_P(MakeupToolTest, RubbingTheSameColourAgainGoesOnFromTheOpacityOnTheFace) {
    RubWith(3, 9);
    const float after = layer()->color.a;
    EXPECT_NEAR(after, 10 * GetParam().fade, 1e-4f);
    Release();
    RubWith(3, 3);
    EXPECT_NEAR(layer()->color.a, after + 4 * GetParam().fade, 1e-4f);
    EXPECT_EQ(layer()->sprite->name(), FileName(GetParam().artFormat, 3));
}

TEST_P(MakeupToolTest, AnotherColourRestartsFromTransparent) {
    RubWith(3, 30);
    Release();
    // With no extra rubs only the reaching step counts. Had the old colour's opacity been kept,
    // the mascara would stand at 32 * 0.007 instead of 0.007.
    RubWith(5, 0);
    ASSERT_TRUE(layer()->sprite);
    EXPECT_EQ(layer()->sprite->name(), FileName(GetParam().artFormat, 5));
    EXPECT_NEAR(layer()->color.a, GetParam().fade, 1e-5f) << "transparent at the touch, then one step";
}

TEST_P(MakeupToolTest, OpacityNeverPassesOneHoweverLongTheRubbing) {
    // Even the slowest tool would reach 401 * 0.007 = 2.807 without a limit.
    RubWith(2, 400);
    EXPECT_FLOAT_EQ(layer()->color.a, 1.f);
}

TEST_P(MakeupToolTest, RubbingRunsAChainOfUseSoundsAndGlitterOnlyOverTheArea) {
    Pull(CategoryThumbnail(GetParam().category, 1), {area().x, 300});
    auto* tool = dynamic_cast<MakeupItem*>(item());
    ASSERT_TRUE(tool);
    Engine::Runtime::StepFrames(31);
    // Below the area, the held tool must not glitter merely because it is moving.
    DragTo({area().x, 400});
    EXPECT_FALSE(tool->glitter->isPlaying());
    Reach(GetParam().areaTag);
    Rub(area(), 1);
    EXPECT_TRUE(tool->glitter->isPlaying());
    EXPECT_TRUE(sound()->IsPlaying(0));
    // Two rubbing steps have passed but only one sound has started, so a step taken while a sound
    // is running does not start another.
    const int first = PlayedFrom(tool->useSounds());
    EXPECT_EQ(first, 1);
    Rub(area(), 200);  // several seconds: the sound ends and the next one starts
    EXPECT_GT(PlayedFrom(tool->useSounds()), first);
    DragTo({area().x, 400});
    DragTo({area().x, 400});
    EXPECT_FALSE(tool->glitter->isPlaying());
}

TEST_P(MakeupToolTest, PullingZoomsToTheFaceAndReleaseGoesBack) {
    Pull(CategoryThumbnail(GetParam().category, 1), {area().x, 300});
    // The mode changes at the pull itself, while the scale takes some frames to get to 3.7, hence
    // the steps before it is read.
    EXPECT_EQ(play()->lastZoomMode, ZoomMode::Face);
    Engine::Runtime::StepFrames(40);
    EXPECT_NEAR(play()->screen->transform()->localScale.x, 3.7f, 1e-3f);
    Release();
    EXPECT_EQ(play()->lastZoomMode, ZoomMode::Original);
    Engine::Runtime::StepFrames(40);
    EXPECT_FLOAT_EQ(play()->screen->transform()->localScale.x, 1.f);
}

// Runs each of the five tests above once for each of the four tools.
INSTANTIATE_TEST_SUITE_P(Tools, MakeupToolTest, testing::ValuesIn(kTools), ToolName);

// One row per sponge.
struct SpongeCase {
    const char* name;
    int category;
    const char* areaTag;
    ArtCatalog::Placement area;
    // Whether dragging off the area stops a wiping sound that is still running.
    bool cutsSoundOnExit;
};
const SpongeCase kSponges[] = {
    {"MascaraSponge", 0, "Eyelashes", Slot::kEyes, false},
    {"LipstickSponge", 1, "Lips", Slot::kLipsSmall, false},
    {"BlushSponge", 2, "Cheek", Slot::kCheeks, true},
    {"EyeShadeSponge", 3, "EyeShadow", Slot::kEyes, false},
};
std::string SpongeName(const testing::TestParamInfo<SpongeCase>& info) { return info.param.name; }

class SpongeTest : public ItemStage, public testing::WithParamInterface<SpongeCase> {
protected:
    Engine::Image* layer() const { return Area(GetParam().areaTag); }
    Engine::Vector2 area() const { return Now(GetParam().areaTag); }
    void WipeFor(int steps) {
        Pull(SpongeThumbnail(GetParam().category), {area().x, 300});
        Reach(GetParam().areaTag);
        Rub(area(), steps);
    }
};

// A sponge with nothing to wipe must stay silent, even when it is rubbed for 31 steps.
TEST_P(SpongeTest, OverATransparentLayerPlaysNothing) {
    WipeFor(30);
    auto* sponge = item();
    ASSERT_TRUE(sponge);
    EXPECT_EQ(PlayedFrom(sponge->useSounds()), 0);
    EXPECT_FALSE(sound()->IsPlaying(0));
    EXPECT_FLOAT_EQ(layer()->color.a, 0.f);
}

TEST_P(SpongeTest, WipesDownToTransparentAndNoFurtherWithoutTouchingTheSprite) {
    // The blush picture serves for every sponge here, since the test only asks that the sprite
    // stays the same while the opacity falls.
    layer()->sprite = Engine::Resources::LoadSprite(GamePlayManager::FormatPath(ArtCatalog::kBlushPath, 2));
    layer()->color.a = 0.5f;
    const auto sprite = layer()->sprite;
    WipeFor(9);
    // One reaching step and nine rubs take off 0.07 and leave 0.43. The 200 rubs that follow would
    // take off 1.4, so the layer has to stop at 0.
    EXPECT_NEAR(layer()->color.a, 0.5f - 10 * 0.007f, 1e-4f);
    Rub(area(), 200);
    EXPECT_FLOAT_EQ(layer()->color.a, 0.f);
    EXPECT_EQ(layer()->sprite, sprite);
}

TEST_P(SpongeTest, LeavingTheAreaCutsTheSoundOnlyForTheBlushSponge) {
    // Starting from full opacity, four steps leave 0.972, so the layer is far from clear and the
    // sound cannot have ended for want of anything to wipe.
    layer()->color.a = 1.f;
    WipeFor(3);
    ASSERT_TRUE(sound()->IsPlaying(0));
    DragTo({60, 200});
    DragTo({60, 200});
    EXPECT_EQ(sound()->IsPlaying(0), !GetParam().cutsSoundOnExit);
}

INSTANTIATE_TEST_SUITE_P(Sponges, SpongeTest, testing::ValuesIn(kSponges), SpongeName);

class MakeupRulesTest : public ItemStage {};

// Colour 4 is built up to 21 * 0.015 = 0.315 and the sponge then clears it. Clearing must not drop
// the sprite, and the next pull of the same colour has to begin at 0 rather than at the earlier
// opacity, which gives 0.03 after two steps.
TEST_F(MakeupRulesTest, AfterASpongeClearedTheLayerTheSameColourStartsFromNothingWithTheSameSprite) {
    Pull(CategoryThumbnail(2, 4), {540, 300});
    Reach("Cheek");
    Rub(Now("Cheek"), 20);
    Release();
    Pull(SpongeThumbnail(2), {540, 300});
    Reach("Cheek");
    Rub(Now("Cheek"), 200);
    Release();
    ASSERT_FLOAT_EQ(Area("Cheek")->color.a, 0.f);
    const auto sprite = Area("Cheek")->sprite;
    Pull(CategoryThumbnail(2, 4), {540, 300});
    Reach("Cheek");
    Rub(Now("Cheek"), 1);
    EXPECT_EQ(Area("Cheek")->sprite, sprite);
    EXPECT_NEAR(Area("Cheek")->color.a, 2 * 0.015f, 1e-5f);
}

TEST_F(MakeupRulesTest, TheMascaraFacesTheOtherWayOnTheLeftHalfEvenAwayFromTheEyelashes) {
    struct Step {
        float x;
        float turn;
    };
    // The turn switches between 539 and 540, and 540 itself belongs to the right. The last step
    // goes back to the left to show that the tool turns again after having faced right.
    const Step steps[] = {{100, 180}, {539, 180}, {540, 0}, {1000, 0}, {20, 180}};
    Pull(CategoryThumbnail(0, 1), {700, 300});
    EXPECT_FLOAT_EQ(item()->transform()->localEulerAngles.y, 0.f);
    for (const Step& s : steps) {
        DragTo({s.x, 300});
        EXPECT_FLOAT_EQ(item()->transform()->localEulerAngles.y, s.turn) << "x " << s.x;
    }
    Release();
    // Pulled out on the left, the tool must be turned without waiting for a further drag.
    Pull(CategoryThumbnail(0, 1), {100, 300});
    EXPECT_FLOAT_EQ(item()->transform()->localEulerAngles.y, 180.f) << "already at begin drag";
}

// The held tool is the thumbnail's tool in its colour, brushes included.
TEST_F(MakeupRulesTest, EveryToolShowsTheChosenThumbnailOnItsSecondChild) {
    for (int category : {0, 1, 2, 3}) {
        ThumbnailItem* thumb = CategoryThumbnail(category, 6);
        Pull(thumb, {700, 300});
        // The child at index 1 carries the colour; its sprite must be the very one the thumbnail
        // shows.
        auto* colour = item()->gameObject()->GetChild(1)->GetComponent<Engine::Image>();
        ASSERT_TRUE(colour);
        EXPECT_EQ(colour->sprite, thumb->image()->sprite) << "category " << category;
        Release();
    }
}

TEST_F(MakeupRulesTest, BigLipstickArtForCharactersFiveAndSixOnly) {
    struct Case {
        int stored;  // 0 = nothing stored
        bool big;
    };
    for (Case c : {Case{0, false}, Case{1, false}, Case{2, false}, Case{3, false}, Case{4, false}, Case{5, true},
                   Case{6, true}}) {
        ChooseGirl(c.stored);
        // All the cases use the same colour number, so a sprite left over from the case before
        // could hide that this pull set none.
        Area("Lips")->sprite = nullptr;
        Pull(CategoryThumbnail(1, 2), {540, 300});
        Reach("Lips");
        ASSERT_TRUE(Area("Lips")->sprite) << c.stored;
        EXPECT_EQ(Area("Lips")->sprite->name(), c.big ? "item_1_2b" : "item_1_2a") << "character " << c.stored;
        Release();
    }
}

TEST_F(MakeupRulesTest, AStillFingerEndsTheBrushSoundAndAnimation) {
    Pull(CategoryThumbnail(2, 1), {540, 300});
    Reach("Cheek");
    Rub(Now("Cheek"), 2);
    auto* animator = item()->GetComponent<Engine::Animator>();
    ASSERT_TRUE(animator);
    EXPECT_FALSE(animator->GetBool("idle"));
    ASSERT_TRUE(sound()->IsPlaying(0));
    auto* brush = dynamic_cast<MakeupItem*>(item());
    // Only a tool set up to rub with an animator has an idle state to return to, so this is
    // confirmed before the stop is checked.
    ASSERT_TRUE(brush && brush->config().rubsWithAnimator);
    brush->CheckStopMove();  // the finger is where the last rubbing step was
    EXPECT_FALSE(sound()->IsPlaying(0));
    EXPECT_TRUE(animator->GetBool("idle"));
}

}  // namespace
