/*
 * Checks how CanvasScaler turns a screen size into a scale factor, first by calling the
 * calculation directly and then by stepping a frame and reading what reached the canvas. The
 * fixture supplies the canvas object, and each test adds its own scaler and sets the mode it
 * needs.
 */
#include "engine/ui/CanvasScaler.h"

#include <gtest/gtest.h>

#include "UiTestFixture.h"
#include "engine/ui/Canvas.h"

using namespace Engine;

namespace {
// One screen to try: the reference size, the width-to-height match (0 is width only, 1 is height
// only), the actual size and the factor expected.
struct ScalerCase {
    const char* name;
    Vector2 reference;
    float match;
    float width, height;
    float expected;
};

// Expected values: 2 ^ lerp(log2(w / rw), log2(h / rh), match), worked out by hand.
const ScalerCase kScalerCases[] = {
    {"portrait reference, portrait phone", {945, 2048}, 0.05f, 1080, 1920, 1.1315947f},
    {"landscape reference, landscape phone", {2048, 945}, 0.95f, 1920, 1080, 1.1315947f},
    {"landscape reference, 4:3 tablet", {2048, 945}, 0.95f, 2048, 1536, 1.5863954f},
    {"portrait reference, small phone", {945, 2048}, 0.05f, 720, 1280, 0.7543965f},
    {"landscape reference on a portrait screen", {2048, 945}, 0.95f, 1080, 1920, 1.8992435f},
    {"match width only", {800, 600}, 0.f, 1600, 600, 2.f},
    {"match height only", {800, 600}, 1.f, 1600, 300, 0.5f},
    {"twice as wide, half as high, halfway", {800, 600}, 0.5f, 1600, 300, 1.f},
};

class CanvasScalerTest : public UiTestFixture {};
}  // namespace

TEST_F(CanvasScalerTest, ScaleWithScreenSizeBlendsWidthAndHeightLogarithmically) {
    auto* scaler = canvasObject->AddComponent<CanvasScaler>();
    scaler->uiScaleMode = CanvasScaler::ScaleMode::ScaleWithScreenSize;
    for (const auto& c : kScalerCases) {
        scaler->referenceResolution = c.reference;
        scaler->matchWidthOrHeight = c.match;
        // In the last row the ratios are 2 and 0.5, whose logarithms 1 and -1 average to 0, giving
        // a factor of 1. A plain average of the ratios would give 1.25.
        EXPECT_NEAR(scaler->ComputeScaleFactor(c.width, c.height, 96), c.expected, 1e-4) << c.name;
    }
}

TEST_F(CanvasScalerTest, ExpandAndShrinkPickTheSmallerAndLargerRatio) {
    auto* scaler = canvasObject->AddComponent<CanvasScaler>();
    scaler->uiScaleMode = CanvasScaler::ScaleMode::ScaleWithScreenSize;
    scaler->referenceResolution = {1000, 1000};
    scaler->screenMatchMode = CanvasScaler::ScreenMatchMode::Expand;
    // The width ratio is 2000 / 1000 = 2 and the height ratio 500 / 1000 = 0.5. Expand takes the
    // smaller and Shrink the larger, with no blending.
    EXPECT_FLOAT_EQ(scaler->ComputeScaleFactor(2000, 500, 96), 0.5f);
    scaler->screenMatchMode = CanvasScaler::ScreenMatchMode::Shrink;
    EXPECT_FLOAT_EQ(scaler->ComputeScaleFactor(2000, 500, 96), 2.f);
}

TEST_F(CanvasScalerTest, RootCanvasCoversTheScreenInReferenceUnits) {
    auto* scaler = canvasObject->AddComponent<CanvasScaler>();
    scaler->uiScaleMode = CanvasScaler::ScaleMode::ScaleWithScreenSize;
    scaler->referenceResolution = {945, 2048};
    scaler->matchWidthOrHeight = 0.05f;
    for (auto [w, h] : {std::pair{1080, 1920}, std::pair{1920, 1080}, std::pair{720, 1280}}) {
        Screen::SetSize(w, h);
        // The new screen size reaches the canvas factor and rectangle during a frame, so a step is
        // needed before reading them.
        Runtime::Step();
        const float s = scaler->ComputeScaleFactor(float(w), float(h), 96);
        EXPECT_FLOAT_EQ(canvas->scaleFactor, s);
        const Rect world = canvasObject->transform()->WorldRect();
        EXPECT_NEAR(world.x, 0, 1e-3);
        EXPECT_NEAR(world.y, 0, 1e-3);
        EXPECT_NEAR(world.width, w, 1e-2);
        EXPECT_NEAR(world.height, h, 1e-2);
        // The world rectangle is in pixels, while the local one is divided by the factor: 1080 /
        // 1.1316 is about 954 units for the first size.
        EXPECT_NEAR(canvasObject->transform()->rect().width, w / s, 1e-2);
    }
}

TEST_F(CanvasScalerTest, ConstantPixelSizeKeepsItsFactor) {
    auto* scaler = canvasObject->AddComponent<CanvasScaler>();
    scaler->scaleFactor = 2;
    Runtime::Step();
    EXPECT_FLOAT_EQ(canvas->scaleFactor, 2.f);
    // A factor of 2 makes 500 canvas units cover 1000 pixels of width; the screen size does not
    // alter the factor in this mode.
    EXPECT_NEAR(canvasObject->transform()->rect().width, 500, 1e-3);
}
