/*
 * Checks that the component moves and scales its object to the one preset that fits the current
 * screen class. Objects are made with their presets already filled in, the first frame applies one
 * of them, and a completion action reports it. The later tests cover an unset scale, a missing
 * action, and the two tuning calls, which also take effect a frame after they are made.
 */
#include "ScreenFittingFixture.h"
#include "core/UniversalRectTransformToScreen.h"

using Engine::Runtime;
using Engine::Vector2;
using TuvoCore::UniversalRectTransformToScreen;

namespace {

// A distinct scale and position per preset, so the one applied can be read off the object.
void Configure(UniversalRectTransformToScreen& u) {
    u.scalePortrait = 1.1f;
    u.positionPortrait = {1, 10};
    u.scaleTall = 1.2f;
    u.positionTall = {2, 20};
    u.scaleVeryTall = 1.3f;
    u.positionVeryTall = {3, 30};
    u.scaleLandscape = 1.4f;
    u.positionLandscape = {4, 40};
    u.scaleWide = 1.5f;
    u.positionWide = {5, 50};
    u.scaleVeryWide = 1.6f;
    u.positionVeryWide = {6, 60};
    // Neither value belongs to a preset, so an object that was left alone can be told from one
    // that was set.
    u.transform()->anchoredPosition = {-7, -70};
    u.transform()->localScale = {0.5f, 0.5f, 0.5f};
}

struct PresetCase {
    int width, height;
    float scale;
    Vector2 position;
};

// Rows sit on both sides of the limits: 1001 / 1600 is just above 0.625 and stays portrait, while
// 1000 / 1600 equals it and is tall.
const PresetCase kPresets[] = {
    {1001, 1600, 1.1f, {1, 10}}, {768, 1024, 1.1f, {1, 10}},  {1000, 1600, 1.2f, {2, 20}},
    {1080, 1920, 1.2f, {2, 20}}, {1000, 2000, 1.3f, {3, 30}}, {1080, 2340, 1.3f, {3, 30}},
    {1599, 1000, 1.4f, {4, 40}}, {1600, 1000, 1.5f, {5, 50}}, {1920, 1080, 1.5f, {5, 50}},
    {2000, 1000, 1.6f, {6, 60}}, {2340, 1080, 1.6f, {6, 60}}, {1000, 1000, 0.5f, {-7, -70}},  // square: no preset
};

class ScreenFittingPresetTest : public ScreenFittingFixture {
protected:
    // A configured object and the number of times its completion action ran.
    UniversalRectTransformToScreen* MakeCounted(int& completed) {
        return Make<UniversalRectTransformToScreen>([&completed](UniversalRectTransformToScreen& u) {
            Configure(u);
            // The action writes to the caller's counter by reference, so the counter must live as
            // long as the action can run.
            u.onApplyCompleted = [&completed] { ++completed; };
        });
    }
};

TEST_F(ScreenFittingPresetTest, FirstFrameAppliesThePresetOfTheScreenClassThenCompletes) {
    for (const auto& c : kPresets) {
        SCOPED_TRACE(ScreenName(c.width, c.height));
        SetScreen(c.width, c.height);
        int completed = 0;
        auto* u = MakeCounted(completed);
        EXPECT_EQ(completed, 0);  // nothing on creation
        Runtime::Step();
        ExpectScale(u->transform(), c.scale);
        EXPECT_EQ(u->transform()->anchoredPosition, c.position);
        EXPECT_EQ(completed, 1);
        Runtime::StepFrames(2);
        EXPECT_EQ(completed, 1);
        Engine::Destroy(u->gameObject());
    }
}

TEST_F(ScreenFittingPresetTest, AnUnsetScaleKeepsTheObjectsScaleButThePositionStillApplies) {
    SetScreen(1920, 1080);
    auto* u = Make<UniversalRectTransformToScreen>([](UniversalRectTransformToScreen& p) {
        // 1920 / 1080 is wide, so the unset wide scale must not fall back to the landscape value
        // of 2.
        p.scaleWide = 0;
        p.scaleLandscape = 2;
        p.transform()->localScale = {0.75f, 0.75f, 0.75f};
        // positionWide is left at its default of zero, which overwrites this position.
        p.transform()->anchoredPosition = {33, 44};
    });
    Runtime::Step();
    ExpectScale(u->transform(), 0.75f);
    EXPECT_EQ(u->transform()->anchoredPosition, Vector2(0, 0));
}

TEST_F(ScreenFittingPresetTest, WithoutACompletionActionNothingBreaks) {
    SetScreen(1000, 1000);
    auto* u = Make<UniversalRectTransformToScreen>(Configure);
    Runtime::Step();
    EXPECT_EQ(u->transform()->anchoredPosition, Vector2(-7, -70));
}

TEST_F(ScreenFittingPresetTest, TuningToolsStoreAndApplyTheCurrentClassOneFrameLater) {
    SetScreen(1920, 1080);
    int completed = 0;
    auto* u = MakeCounted(completed);
    Runtime::Step();
    // A preset holds one scale number, and it is read from x; the 9s would reveal another axis.
    u->transform()->localScale = {2.5f, 9, 9};
    u->transform()->anchoredPosition = {8, 80};
    u->SaveValuesForCurrentScreen();
    EXPECT_FLOAT_EQ(u->scaleWide, 1.5f);  // not yet
    Runtime::Step();
    EXPECT_FLOAT_EQ(u->scaleWide, 2.5f);
    EXPECT_EQ(u->positionWide, Vector2(8, 80));
    EXPECT_FLOAT_EQ(u->scaleVeryWide, 1.6f);  // other presets untouched

    SetScreen(2340, 1080);
    u->ApplyValuesForCurrentScreen();
    // Still 1 from the first frame: saving does not run the action, and the apply is waiting for
    // the next step.
    EXPECT_EQ(completed, 1);
    Runtime::Step();
    ExpectScale(u->transform(), 1.6f);
    EXPECT_EQ(u->transform()->anchoredPosition, Vector2(6, 60));
    EXPECT_EQ(completed, 2);
}

}  // namespace
