/*
 * Places children of known sizes in rows and a column and compares their world corners with
 * hand-worked positions. The table varies alignment and forced width expansion; the other tests
 * stack children vertically and let a size fitter set the row's own width. As y grows upwards and
 * the corners are bottom-left ones, a child at the top of the row has y equal to the row height
 * less its own. Positions are read only after a forced rebuild or a Runtime::Step.
 */
#include "engine/ui/HorizontalLayoutGroup.h"

#include <gtest/gtest.h>

#include "UiTestFixture.h"
#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/LayoutRebuilder.h"
#include "engine/ui/VerticalLayoutGroup.h"

using namespace Engine;

namespace {
struct RowCase {
    const char* name;
    TextAnchor alignment;
    bool expandWidth;
    // The content is 50 + 5 + 60 = 115 wide, leaving 300 - 10 - 115 = 175. Centring starts it at
    // 10 + 87.5 = 97.5, and right alignment at 10 + 175 = 185. Forced expansion widens the first
    // cell to 50 + 87.5, so the second child starts at 10 + 137.5 + 5 = 152.5, the same x as when
    // centred; the first child's x tells the two apart.
    Vector2 first, second;  // world bottom-left corners
};

// A 300 x 100 row at the origin, padding left 10, spacing 5, children 50 x 20 and 60 x 30.
const RowCase kRowCases[] = {
    {"upper left", TextAnchor::UpperLeft, false, {10, 80}, {65, 70}},
    {"middle centre", TextAnchor::MiddleCenter, false, {97.5f, 40}, {152.5f, 35}},
    {"lower right", TextAnchor::LowerRight, false, {185, 0}, {240, 0}},
    // Each child gets half of the 175 surplus as its cell; it sits at the cell's left.
    {"force expand", TextAnchor::UpperLeft, true, {10, 80}, {152.5f, 70}},
};

class HorizontalLayoutGroupTest : public UiTestFixture {};
}  // namespace

TEST_F(HorizontalLayoutGroupTest, ChildrenLineUpWithSpacingAndAlignment) {
    for (const auto& c : kRowCases) {
        RectTransform* row = Box(c.name, canvasObject, {300, 100}, {0, 0}, {0, 0}, {0, 0});
        auto* h = row->gameObject()->AddComponent<HorizontalLayoutGroup>();
        h->padding.left = 10;
        h->spacing = 5;
        h->childAlignment = c.alignment;
        h->childForceExpandWidth = c.expandWidth;
        h->childForceExpandHeight = false;
        RectTransform* a = Box("a", row->gameObject(), {50, 20});
        RectTransform* b = Box("b", row->gameObject(), {60, 30});
        LayoutRebuilder::ForceRebuild(row);
        EXPECT_NEAR(a->WorldRect().x, c.first.x, 1e-3) << c.name;
        EXPECT_NEAR(a->WorldRect().y, c.first.y, 1e-3) << c.name;
        EXPECT_NEAR(b->WorldRect().x, c.second.x, 1e-3) << c.name;
        EXPECT_NEAR(b->WorldRect().y, c.second.y, 1e-3) << c.name;
        row->gameObject()->SetActive(false);
    }
}

TEST_F(HorizontalLayoutGroupTest, VerticalGroupStacksFromTheTop) {
    RectTransform* column = Box("column", canvasObject, {100, 100}, {0, 0}, {0, 0}, {0, 0});
    auto* v = column->gameObject()->AddComponent<VerticalLayoutGroup>();
    v->padding.top = 10;
    v->spacing = 5;
    // With expansion off, the spare 35 of height stays below the children. The first ends at 100 -
    // 10 - 20 = 70 and the second at 70 - 5 - 30 = 35.
    v->childForceExpandHeight = false;
    RectTransform* a = Box("a", column->gameObject(), {50, 20});
    RectTransform* b = Box("b", column->gameObject(), {50, 30});
    Runtime::Step();
    EXPECT_NEAR(a->WorldRect().y, 70, 1e-3);
    EXPECT_NEAR(b->WorldRect().y, 35, 1e-3);
}

TEST_F(HorizontalLayoutGroupTest, SizeFitterGrowsTheRowToItsChildren) {
    RectTransform* row = Box("row", canvasObject, {10, 100}, {0, 0}, {0, 0}, {0, 0});
    auto* h = row->gameObject()->AddComponent<HorizontalLayoutGroup>();
    h->padding.left = 10;
    h->spacing = 5;
    auto* fit = row->gameObject()->AddComponent<ContentSizeFitter>();
    fit->horizontalFit = ContentSizeFitter::FitMode::PreferredSize;
    Box("a", row->gameObject(), {50, 20});
    RectTransform* b = Box("b", row->gameObject(), {60, 30});
    Runtime::Step();
    // The row starts only 10 wide and has to grow to 10 + 50 + 5 + 60 = 125. That leaves no
    // surplus to share out, so the second child sits at 10 + 50 + 5 = 65.
    EXPECT_NEAR(row->rect().width, 125, 1e-3);
    EXPECT_NEAR(b->WorldRect().x, 65, 1e-3);
}
