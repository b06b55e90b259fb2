/*
 * Checks how a RectTransform turns anchors, pivot, offset and size into a world rectangle, and how
 * a parent's scale and turn reach its child. A table gives one layout per row with its expected
 * rectangle, all measured against one fixed parent. The second test places a child below a
 * doubled, turned parent and reads back its position and rectangle.
 */
#include "engine/scene/RectTransform.h"

#include <gtest/gtest.h>

#include "UiTestFixture.h"

using namespace Engine;

namespace {
struct RectCase {
    const char* name;
    Vector2 anchorMin, anchorMax, pivot, anchoredPosition, sizeDelta;
    // Worked from the parent: "stretch with insets" is 400 - 20 = 380 wide, its pivot point lies
    // at x = 100 + 200 + 5 = 305, and so its left edge is 305 - 0.5 * 380 = 115.
    Rect expectedWorld;
};

// The parent is a 400 x 200 rectangle whose bottom left corner sits at (100, 300) on screen.
const RectCase kRectCases[] = {
    {"centre point anchor", {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {50, 20}, {275, 390, 50, 20}},
    {"bottom left corner", {0, 0}, {0, 0}, {0, 0}, {10, 5}, {50, 20}, {110, 305, 50, 20}},
    {"top right, pivot top right", {1, 1}, {1, 1}, {1, 1}, {-10, -5}, {50, 20}, {440, 475, 50, 20}},
    {"stretch fill", {0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0}, {100, 300, 400, 200}},
    {"stretch with insets", {0, 0}, {1, 1}, {0.5f, 0.5f}, {5, 0}, {-20, -40}, {115, 320, 380, 160}},
    {"horizontal stretch on top", {0, 1}, {1, 1}, {0.5f, 1}, {0, -10}, {0, 30}, {100, 460, 400, 30}},
    {"pivot off centre shifts rect", {0.5f, 0.5f}, {0.5f, 0.5f}, {0.25f, 0.75f}, {0, 0}, {40, 40}, {290, 370, 40, 40}},
    {"anchors in the middle band", {0.25f, 0.5f}, {0.75f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {0, 10}, {200, 395, 200, 10}},
};

class RectTransformTest : public UiTestFixture {};
}  // namespace

TEST_F(RectTransformTest, AnchorsPivotAndSizeGiveTheWorldRectangle) {
    RectTransform* parent = Box("parent", canvasObject, {400, 200}, {100, 300}, {0, 0}, {0, 0});
    // Each case adds one more child to the same parent, so the expected rectangles hold only while
    // siblings have no influence on each other.
    for (const auto& c : kRectCases) {
        auto* g = GameObject::Create(c.name, parent->gameObject());
        RectTransform* t = g->transform();
        t->anchorMin = c.anchorMin;
        t->anchorMax = c.anchorMax;
        t->pivot = c.pivot;
        t->anchoredPosition = c.anchoredPosition;
        t->sizeDelta = c.sizeDelta;
        // Read straight after the fields are written, with no frame in between, so the rectangle
        // has to follow from the current values.
        const Rect r = t->WorldRect();
        EXPECT_NEAR(r.x, c.expectedWorld.x, 1e-3) << c.name;
        EXPECT_NEAR(r.y, c.expectedWorld.y, 1e-3) << c.name;
        EXPECT_NEAR(r.width, c.expectedWorld.width, 1e-3) << c.name;
        EXPECT_NEAR(r.height, c.expectedWorld.height, 1e-3) << c.name;
    }
}

TEST_F(RectTransformTest, ScaleAndRotationOfTheParentCarryToTheCorners) {
    RectTransform* parent = Box("parent", canvasObject, {100, 100}, {500, 1000}, {0, 0}, {0.5f, 0.5f});
    parent->localScale = {2, 2, 1};
    parent->localEulerAngles.z = 90;
    RectTransform* child = Box("child", parent->gameObject(), {10, 20}, {10, 0});
    // Child centre is 10 to the right in parent space: 20 pixels up after the quarter turn.
    const Vector3 p = child->position();
    EXPECT_NEAR(p.x, 500, 1e-3);
    EXPECT_NEAR(p.y, 1020, 1e-3);
    const Rect r = child->WorldRect();
    EXPECT_NEAR(r.width, 40, 1e-3);  // its height, doubled, now lies along x
    EXPECT_NEAR(r.height, 20, 1e-3);
}
