/*
 * Checks two components that shift or shrink a rect on tall, narrow screens, mostly against one
 * shared table of screen sizes and camera aspects. A case sets the screen and the camera first,
 * then creates the component, with start values filled in by the setup callback, and reads the
 * rect back at once. That order matters because the components act once, on creation: a screen set
 * afterwards has no effect on them.
 */
#include "ScreenFittingFixture.h"
#include "core/TallScreenPositioner.h"
#include "core/TallScreenScaler.h"

using Engine::DeviceInfo;
using Engine::Runtime;
using Engine::Vector2;
using TuvoCore::TallScreenPositioner;
using TuvoCore::TallScreenScaler;

namespace {

constexpr Vector2 kStart{100, 50};
constexpr Vector2 kThin{10, 1};
constexpr Vector2 kVeryThin{20, 2};

// What a thin camera does to both components: the positioner's offset, and the scaler's
// factors on the anchored position and on the scale (defaults 0.94 and 0.84).
struct TallCase {
    int width, height;
    float cameraAspect;  // 0: the camera follows the screen
    Vector2 shift;
    float positionFactor, scaleFactor;
};

// Both limits are inclusive: an aspect of at most 0.625 is thin and one of at most 0.5 is very
// thin. So 1000 x 1600 (0.625) is thin while 1001 x 1600 (0.6256) is not, and 1000 x 2000 (0.5) is
// very thin while 1001 x 2000 is still only thin.
const TallCase kCases[] = {
    // The four screen classes in both orientations; only tall portrait screens are thin.
    {1920, 1080, 0, {0, 0}, 1, 1},
    {2340, 1080, 0, {0, 0}, 1, 1},
    {1599, 1000, 0, {0, 0}, 1, 1},
    {768, 1024, 0, {0, 0}, 1, 1},
    {1001, 1600, 0, {0, 0}, 1, 1},  // just wider than tall
    {1000, 1600, 0, kThin, 0.94f, 0.94f},
    {1080, 1920, 0, kThin, 0.94f, 0.94f},
    {1001, 2000, 0, kThin, 0.94f, 0.94f},  // just wider than very tall
    {1000, 2000, 0, kVeryThin, 0.94f, 0.84f},
    {1080, 2340, 0, kVeryThin, 0.94f, 0.84f},
    {1000, 1000, 0, {0, 0}, 1, 1},
    // The main camera's aspect decides, not the screen's pixels.
    {1080, 1920, 0.75f, {0, 0}, 1, 1},
    {1920, 1080, 0.6f, kThin, 0.94f, 0.94f},
    {1920, 1080, 0.46f, kVeryThin, 0.94f, 0.84f},
    {1080, 1920, 0.625f, kThin, 0.94f, 0.94f},
    {1080, 1920, 0.6251f, {0, 0}, 1, 1},
    {1080, 1920, 0.5f, kVeryThin, 0.94f, 0.84f},
    {1080, 1920, 0.5001f, kThin, 0.94f, 0.94f},
};

class ScreenFittingTallTest : public ScreenFittingFixture {
protected:
    // Sets the camera aspect in every case, so that a 0 takes back the override an earlier case
    // left behind.
    void Arrange(const TallCase& c) {
        SetScreen(c.width, c.height);
        DeviceInfo::SetCameraAspect(c.cameraAspect);
    }
    static void Place(Engine::RectTransform* t) {
        t->anchoredPosition = kStart;
        t->localScale = {1, 1, 1};
    }
};

std::string Name(const TallCase& c) {
    return std::to_string(c.width) + "x" + std::to_string(c.height) + " camera " + std::to_string(c.cameraAspect);
}

TEST_F(ScreenFittingTallTest, PositionerShiftsByTheOffsetOfTheCamerasThinness) {
    for (const auto& c : kCases) {
        SCOPED_TRACE(Name(c));
        Arrange(c);
        auto* p = Make<TallScreenPositioner>([](TallScreenPositioner& t) {
            t.positionThin = kThin;
            t.positionVeryThin = kVeryThin;
            Place(t.transform());
        });
        // For 1080 x 1920 this is 100 + 10 and 50 + 1; for 1080 x 2340 it is 120 and 52.
        EXPECT_NEAR(p->transform()->anchoredPosition.x, kStart.x + c.shift.x, 1e-3f);
        EXPECT_NEAR(p->transform()->anchoredPosition.y, kStart.y + c.shift.y, 1e-3f);
        ExpectScale(p->transform(), 1);
    }
}

TEST_F(ScreenFittingTallTest, ScalerShrinksScaleByClassButPositionAlwaysByScaleThin) {
    for (const auto& c : kCases) {
        SCOPED_TRACE(Name(c));
        Arrange(c);
        auto* s = Make<TallScreenScaler>([](TallScreenScaler& t) { Place(t.transform()); });
        EXPECT_EQ(s->ownRect.get(), s->transform());
        // A very thin camera still moves the position by 0.94, to 94 and 47, while the scale drops
        // to 0.84.
        EXPECT_NEAR(s->transform()->anchoredPosition.x, kStart.x * c.positionFactor, 1e-3f);
        EXPECT_NEAR(s->transform()->anchoredPosition.y, kStart.y * c.positionFactor, 1e-3f);
        ExpectScale(s->transform(), c.scaleFactor);
    }
}

TEST_F(ScreenFittingTallTest, ScalerCanLeaveThePositionAndUsesItsOwnFactors) {
    SetScreen(1080, 2340);
    auto* s = Make<TallScreenScaler>([](TallScreenScaler& t) {
        t.changeAnchoredPosition = false;
        t.scaleVeryThin = 0.5f;
        Place(t.transform());
        // Starting at 2 shows that the factor multiplies the scale already there: 2 x 0.5 gives 1.
        t.transform()->localScale = {2, 2, 2};
    });
    EXPECT_EQ(s->transform()->anchoredPosition, kStart);
    ExpectScale(s->transform(), 1);
}

TEST_F(ScreenFittingTallTest, BothActOnceOnCreationOnly) {
    SetScreen(1920, 1080);
    auto* p = Make<TallScreenPositioner>([](TallScreenPositioner& t) {
        t.positionVeryThin = kVeryThin;
        Place(t.transform());
    });
    auto* s = Make<TallScreenScaler>([](TallScreenScaler& t) { Place(t.transform()); });
    // The aspect is now 0.46, very thin, so a component that looked again in the next frames would
    // give itself away.
    SetScreen(1080, 2340);
    Runtime::StepFrames(3);
    EXPECT_EQ(p->transform()->anchoredPosition, kStart);
    EXPECT_EQ(s->transform()->anchoredPosition, kStart);
    ExpectScale(s->transform(), 1);
}

TEST_F(ScreenFittingTallTest, AnUnknownCameraShapeIsNotThin) {
    SetScreen(1080, 1920);
    // A 0 lies below both limits, yet it must count as unknown and leave the rect at 100, 50 and
    // scale 1.
    DeviceInfo::SetScreenSize(1080, 0);  // a window not yet shown: aspect 0
    auto* s = Make<TallScreenScaler>([](TallScreenScaler& t) { Place(t.transform()); });
    EXPECT_EQ(s->transform()->anchoredPosition, kStart);
    ExpectScale(s->transform(), 1);
}

}  // namespace
