/*
 * Checks how a horizontal scroll view turns a normalised position into a place for its content and
 * back, and how it treats content pushed past an end. Setting a position moves the content at
 * once, without clamping; the movement type acts only when frames are stepped, so tests of it set
 * first and step after.
 */
#include "engine/ui/ScrollRect.h"

#include <gtest/gtest.h>

#include "UiTestFixture.h"

using namespace Engine;

namespace {
class ScrollRectTest : public UiTestFixture {
protected:
    // A 200 x 100 viewport at the origin over a content strip `width` wide, anchored left.
    ScrollRect* Strip(float width) {
        RectTransform* view = Box("view", canvasObject, {200, 100}, {0, 0}, {0, 0}, {0, 0});
        content = Box("content", view->gameObject(), {width, 100}, {0, 0}, {0, 0.5f}, {0, 0.5f});
        auto* s = view->gameObject()->AddComponent<ScrollRect>();
        s->content = content;
        s->vertical = false;
        return s;
    }
    RectTransform* content = nullptr;
};

// The left edge is minus the value times the hidden width: 0.25 of 800 gives -200. Values outside
// 0 to 1 follow the same line, so 2 gives -1600.
struct NormalisedCase {
    float value;
    float contentLeft;  // world x of the content's left edge
};
// Content 1000 wide in a 200 wide view: 800 hidden.
const NormalisedCase kNormalisedCases[] = {
    {0, 0}, {1, -800}, {0.5f, -400}, {0.25f, -200}, {2, -1600}, {-1, 800},
};
}  // namespace

TEST_F(ScrollRectTest, NormalisedPositionPlacesTheContentEdges) {
    ScrollRect* s = Strip(1000);
    for (const auto& c : kNormalisedCases) {
        s->SetHorizontalNormalizedPosition(c.value);
        EXPECT_NEAR(content->WorldRect().x, c.contentLeft, 1e-2) << c.value;
        EXPECT_NEAR(s->horizontalNormalizedPosition(), c.value, 1e-4) << c.value;
    }
}

TEST_F(ScrollRectTest, ContentShorterThanTheViewDoesNotScroll) {
    ScrollRect* s = Strip(100);
    // Nothing is hidden, so there is no length to divide by; the position must read 0 whatever was
    // asked.
    s->SetHorizontalNormalizedPosition(1);
    EXPECT_NEAR(content->WorldRect().x, 0, 1e-3);
    EXPECT_FLOAT_EQ(s->horizontalNormalizedPosition(), 0);
}

TEST_F(ScrollRectTest, ClampedContentPastTheEndSnapsBackOnTheNextFrame) {
    ScrollRect* s = Strip(1000);
    s->movementType = ScrollRect::MovementType::Clamped;
    s->SetHorizontalNormalizedPosition(2);
    Runtime::Step();
    EXPECT_NEAR(s->horizontalNormalizedPosition(), 1, 1e-4);
}

TEST_F(ScrollRectTest, ElasticContentSpringsBackOverAFewFrames) {
    ScrollRect* s = Strip(1000);
    // No movement type is set, so this relies on the default being elastic.
    s->SetHorizontalNormalizedPosition(-0.5f);
    Runtime::Step();
    const float afterOne = s->horizontalNormalizedPosition();
    // After one frame the content must be on its way back but not yet there, which tells a spring
    // from a snap.
    EXPECT_GT(afterOne, -0.5f);
    EXPECT_LT(afterOne, 0.f);
    Runtime::StepFrames(120);
    EXPECT_NEAR(s->horizontalNormalizedPosition(), 0, 1e-3);
}
