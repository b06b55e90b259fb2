/*
 * Checks the sorting of screens into classes and the scaling that is built on it. A scaler starts
 * from a base for landscape or portrait and multiplies it by the factor of a wide or tall class,
 * where there is one. The work is finished when Make returns, so the scale can be read without
 * stepping a frame, and a later turn of the screen changes nothing.
 */
#include <vector>

#include "ScreenFittingFixture.h"
#include "core/ScreenShape.h"
#include "core/TransformScaler.h"

using Engine::Runtime;
using TuvoCore::ScreenClass;
using TuvoCore::ScreenShape;
using TuvoCore::TransformScaler;

namespace {

struct ClassCase {
    int width, height;
    ScreenClass expected;
};

// Both sides of every threshold, in both orientations, and the square screen.
const ClassCase kClasses[] = {
    {1599, 1000, ScreenClass::Landscape}, {1600, 1000, ScreenClass::Wide},     {1920, 1080, ScreenClass::Wide},
    {1999, 1000, ScreenClass::Wide},      {2000, 1000, ScreenClass::VeryWide}, {2340, 1080, ScreenClass::VeryWide},
    {1001, 1600, ScreenClass::Portrait},  {1000, 1600, ScreenClass::Tall},     {1080, 1920, ScreenClass::Tall},
    {1001, 2000, ScreenClass::Tall},      {1000, 2000, ScreenClass::VeryTall}, {1080, 2340, ScreenClass::VeryTall},
    {1000, 1000, ScreenClass::None},      {768, 1024, ScreenClass::Portrait},
};

class ScreenFittingScalerTest : public ScreenFittingFixture {};

// 2000 / 1000 also meets the 1.6 limit of Wide, so the 2.0 limit has to be tried first.
TEST_F(ScreenFittingScalerTest, EveryScreenGetsExactlyOneClassTheVeryClassesFirst) {
    for (const auto& c : kClasses) {
        SetScreen(c.width, c.height);
        EXPECT_EQ(ScreenShape::Current(), c.expected) << ScreenName(c.width, c.height);
    }
}

// Factors chosen so every product tells which ones were applied.
void Configure(TransformScaler& s) {
    s.scaleWide = 2;
    s.scaleVeryWide = 3;
    s.scaleTall = 5;
    s.scaleVeryTall = 7;
    s.scaleDefaultLandscape = 0.5f;
    s.scaleDefaultPortrait = 0.25f;
    // 0.9 is not a product of the factors above, so it marks an untouched object.
    s.transform()->localScale = {0.9f, 0.9f, 0.9f};
}

struct ScaleCase {
    int width, height;
    float expected;
};

// On 2000 x 1000 the landscape base 0.5 times the very wide 3 gives 1.5; the wide factor 2 is not
// applied on top, which would give 3.0.
const ScaleCase kScales[] = {
    {1599, 1000, 0.5f},  {1600, 1000, 1.0f},  {1920, 1080, 1.0f},  {2000, 1000, 1.5f},
    {2340, 1080, 1.5f},  {1001, 1600, 0.25f}, {1000, 1600, 1.25f}, {1080, 1920, 1.25f},
    {1000, 2000, 1.75f}, {1080, 2340, 1.75f}, {1000, 1000, 0.9f},  // square: untouched
};

TEST_F(ScreenFittingScalerTest, BaseScalePerOrientationTimesTheFactorOfTheClass) {
    for (const auto& c : kScales) {
        SCOPED_TRACE(ScreenName(c.width, c.height));
        SetScreen(c.width, c.height);
        ExpectScale(Make<TransformScaler>(Configure)->transform(), c.expected);
    }
}

// extra goes into all four class factors, so a row depends on the base and on whether extra is
// above 0.
struct UnsetCase {
    int width, height;
    float defaultLandscape, defaultPortrait, extra;
    float expected;
};

// Factors of 0 or below are skipped, whether base or extra.
const UnsetCase kUnset[] = {
    {2000, 1000, 1.2f, 1, 0, 1.2f},   // no extra factors: stays at the landscape base
    {2000, 1000, 1.2f, 1, -2, 1.2f},  // negative extra factor
    {2000, 1000, 0, 1, 2, 1.8f},      // no base: the object's own 0.9, then the factor
    {1000, 2000, 1, -1, 0, 0.9f},     // nothing usable: untouched
    {1080, 1920, 1, 0.8f, 0, 0.8f},
};

TEST_F(ScreenFittingScalerTest, UnsetFactorsLeaveTheScaleAlone) {
    for (const auto& c : kUnset) {
        SCOPED_TRACE(ScreenName(c.width, c.height) + " extra " + std::to_string(c.extra));
        SetScreen(c.width, c.height);
        auto* s = Make<TransformScaler>([&c](TransformScaler& t) {
            t.scaleDefaultLandscape = c.defaultLandscape;
            t.scaleDefaultPortrait = c.defaultPortrait;
            t.scaleWide = t.scaleVeryWide = t.scaleTall = t.scaleVeryTall = c.extra;
            t.transform()->localScale = {0.9f, 0.9f, 0.9f};
        });
        ExpectScale(s->transform(), c.expected);
    }
}

TEST_F(ScreenFittingScalerTest, ActsOnceAndNotWhenTheScreenTurnsLater) {
    SetScreen(1920, 1080);
    auto* s = Make<TransformScaler>(Configure);
    SetScreen(1080, 2340);
    Runtime::StepFrames(3);
    // The wide result 0.5 x 2 = 1.0 stays; a second pass on 1080 x 2340 would give 0.25 x 7 =
    // 1.75.
    ExpectScale(s->transform(), 1.0f);
}

}  // namespace
