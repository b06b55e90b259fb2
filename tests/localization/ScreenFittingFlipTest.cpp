/*
 * Checks that a FlipLayout mirrors what it holds when the current language runs right to left, and
 * leaves it alone otherwise. Plain children have their own anchors, pivot and position mirrored;
 * under a row, column or grid the group's settings or child order change instead. Each test sets
 * the language first and then builds the layout, because the flip happens once, on creation, and
 * is not repeated or undone later. The helpers build a layout with known children, and the tests
 * compare it with tables of values before and after.
 */
#include <vector>

#include "core/FlipParams.h"
#include "core/ScreenFittingFixture.h"
#include "engine/ui/GridLayoutGroup.h"
#include "engine/ui/HorizontalLayoutGroup.h"
#include "engine/ui/VerticalLayoutGroup.h"
#include "localization/FlipLayout.h"
#include "localization/LocalizationManager.h"

using Engine::GameObject;
using Engine::GridLayoutGroup;
using Engine::RectTransform;
using Engine::Runtime;
using Engine::TextAnchor;
using Engine::Vector2;
using TuvoCore::FlipLayout;
using TuvoCore::FlipParams;
using TuvoCore::LocalizationManager;
using Corner = Engine::GridLayoutGroup::Corner;

namespace {

// Where a child sits: x anchors, pivot x and anchored position (y parts stay put).
struct Placement {
    float anchorMinX, anchorMaxX, pivotX;
    Vector2 position;
};

// Without hasParams the child gets no FlipParams component at all, which has to act the same as
// one with all its flags off; the "stretched" row covers the second case.
struct ChildCase {
    const char* name;
    Placement before;
    FlipParams::FlipParam param;
    bool hasParams;
    Placement rightToLeft;
};

const ChildCase kChildren[] = {
    {"left edge", {0, 0, 0, {40, 7}}, {}, false, {1, 1, 1, {-40, 7}}},
    {"right edge", {1, 1, 0.8f, {-25, 3}}, {}, false, {0, 0, 0.2f, {25, 3}}},
    {"centred", {0.5f, 0.5f, 0.5f, {10, 0}}, {}, false, {0.5f, 0.5f, 0.5f, {-10, 0}}},
    {"stretched", {0, 1, 0.3f, {5, 5}}, {}, true, {0, 1, 0.7f, {-5, 5}}},
    {"half stretched", {0, 0.5f, 0, {6, 1}}, {}, false, {0, 0.5f, 1, {-6, 1}}},
    {"dont flip", {0, 0, 0, {40, 7}}, {true, false, false, false}, true, {0, 0, 0, {40, 7}}},
    {"keeps anchor", {0, 0, 0, {40, 7}}, {false, true, false, false}, true, {0, 0, 1, {-40, 7}}},
    {"keeps pivot", {0, 0, 0.1f, {40, 7}}, {false, false, true, false}, true, {1, 1, 0.1f, {-40, 7}}},
    {"keeps position", {1, 1, 1, {-40, 7}}, {false, false, false, true}, true, {0, 0, 0, {-40, 7}}},
};

class ScreenFittingFlipTest : public ScreenFittingFixture {
protected:
    // The localization service with a current language of the given direction (no table: the
    // choice at start-up fails and nothing is loaded or stored).
    static void SetLanguage(bool rightToLeft) {
        // Created only when there is none yet, so a second call within a test changes the
        // direction on the same service.
        if (!LocalizationManager::instance()) GameObject::Create("Localization")->AddComponent<LocalizationManager>();
        LocalizationManager::instance()->currentLanguage.isRTL = rightToLeft;
    }

    static FlipLayout* MakeWithChildren() {
        // The children are added inside the set-up callback, so that they are already there when
        // the layout flips.
        return Make<FlipLayout>([](FlipLayout& f) {
            for (const auto& c : kChildren) {
                GameObject* child = GameObject::Create(c.name, f.gameObject());
                RectTransform* t = child->transform();
                // The y values differ from each other and from the x values, so a flip that
                // touched the wrong axis would be noticed.
                t->anchorMin = {c.before.anchorMinX, 0.25f};
                t->anchorMax = {c.before.anchorMaxX, 0.75f};
                t->pivot = {c.before.pivotX, 0.4f};
                t->anchoredPosition = c.before.position;
                if (c.hasParams) child->AddComponent<FlipParams>()->param = c.param;
            }
        });
    }

    // Pairs children with table rows by index, so it holds only while the layout keeps their
    // order, as it does without a layout group.
    static void ExpectChildren(const FlipLayout* f, bool flipped) {
        for (int i = 0; i < f->gameObject()->childCount(); ++i) {
            const ChildCase& c = kChildren[i];
            SCOPED_TRACE(c.name);
            const Placement& p = flipped ? c.rightToLeft : c.before;
            const RectTransform* t = f->gameObject()->GetChild(i)->transform();
            EXPECT_FLOAT_EQ(t->anchorMin.x, p.anchorMinX);
            EXPECT_FLOAT_EQ(t->anchorMax.x, p.anchorMaxX);
            // The mirrored pivot is a float subtraction, and 1 - 0.8f is not exactly 0.2f, hence
            // the tolerance.
            EXPECT_NEAR(t->pivot.x, p.pivotX, 1e-6f);
            EXPECT_EQ(t->anchoredPosition, p.position);
            EXPECT_EQ(t->anchorMin.y, 0.25f);
            EXPECT_EQ(t->anchorMax.y, 0.75f);
            EXPECT_EQ(t->pivot.y, 0.4f);
        }
    }

    template <typename Group>
    static FlipLayout* MakeGroup(bool gridChildAlignment, const std::function<void(Group&)>& setUp) {
        return Make<FlipLayout>([&](FlipLayout& f) {
            // Matters for grids only: rows and columns mirror their alignment even when this is
            // false.
            f.gridChildAlignment = gridChildAlignment;
            for (const char* name : {"first", "second", "third"}) {
                // With both anchors' minimum at the left edge, a child that was mirrored by
                // mistake would show it in its anchorMin.
                GameObject::Create(name, f.gameObject())->transform()->anchorMin = {0, 0};
            }
            // The group sits on the same object as the FlipLayout, and its settings are made
            // before the flip reads them.
            setUp(*f.gameObject()->AddComponent<Group>());
        });
    }

    static std::vector<std::string> Order(const FlipLayout* f) {
        std::vector<std::string> names;
        for (int i = 0; i < f->gameObject()->childCount(); ++i) names.push_back(f->gameObject()->GetChild(i)->name);
        return names;
    }
};

TEST_F(ScreenFittingFlipTest, RightToLeftMirrorsEveryChildAsItsParamsAllow) {
    SetLanguage(true);
    ExpectChildren(MakeWithChildren(), true);
}

TEST_F(ScreenFittingFlipTest, LeftToRightOrNoServiceLeavesEverything) {
    // This has to come before SetLanguage, which creates the service and leaves it in place for
    // the rest of the test.
    ExpectChildren(MakeWithChildren(), false);  // no localization service yet
    SetLanguage(false);
    ExpectChildren(MakeWithChildren(), false);
}

TEST_F(ScreenFittingFlipTest, FlipsOnceAndNeverBackOnALaterLanguageChange) {
    SetLanguage(true);
    FlipLayout* f = MakeWithChildren();
    SetLanguage(false);
    // The language changed after the flip; two frames give the layout a chance to react to it, and
    // it must not.
    Runtime::StepFrames(2);
    ExpectChildren(f, true);
}

// The nine alignments and their mirror images.
const std::pair<TextAnchor, TextAnchor> kAlignments[] = {
    {TextAnchor::UpperLeft, TextAnchor::UpperRight},      {TextAnchor::UpperCenter, TextAnchor::UpperCenter},
    {TextAnchor::UpperRight, TextAnchor::UpperLeft},      {TextAnchor::MiddleLeft, TextAnchor::MiddleRight},
    {TextAnchor::MiddleCenter, TextAnchor::MiddleCenter}, {TextAnchor::MiddleRight, TextAnchor::MiddleLeft},
    {TextAnchor::LowerLeft, TextAnchor::LowerRight},      {TextAnchor::LowerCenter, TextAnchor::LowerCenter},
    {TextAnchor::LowerRight, TextAnchor::LowerLeft},
};

TEST_F(ScreenFittingFlipTest, ARowReversesItsChildrenAndMirrorsItsAlignment) {
    SetLanguage(true);
    for (const auto& [before, after] : kAlignments) {
        // The lambda takes a copy under a new name because C++17 does not allow a structured
        // binding to be captured directly.
        FlipLayout* f = MakeGroup<Engine::HorizontalLayoutGroup>(
            false, [from = before](Engine::HorizontalLayoutGroup& g) { g.childAlignment = from; });
        EXPECT_EQ(Order(f), (std::vector<std::string>{"third", "second", "first"}));
        EXPECT_EQ(f->GetComponent<Engine::LayoutGroup>()->childAlignment, after);
        // Layout groups own their children's placement: the children themselves are not mirrored.
        EXPECT_EQ(f->gameObject()->GetChild(0)->transform()->anchorMin, Vector2(0, 0));
        // Removes this round's group so that the nine rounds do not pile up in one scene.
        Engine::Destroy(f->gameObject());
    }
}

TEST_F(ScreenFittingFlipTest, TheReversedRowIsLaidOutRightToLeft) {
    SetLanguage(true);
    FlipLayout* f = MakeGroup<Engine::HorizontalLayoutGroup>(false, [](Engine::HorizontalLayoutGroup& g) {
        g.transform()->sizeDelta = {300, 100};
        g.childForceExpandWidth = false;
    });
    // The group places its children during a frame, so positions mean nothing before this step.
    Runtime::Step();
    // Children are looked up by name because their indices have been reversed: "first" is now the
    // last child and must stand furthest right.
    const auto x = [f](const char* name) { return f->gameObject()->Find(name)->transform()->position().x; };
    EXPECT_GT(x("first"), x("second"));
    EXPECT_GT(x("second"), x("third"));
}

TEST_F(ScreenFittingFlipTest, AColumnKeepsItsOrderAndMirrorsItsAlignment) {
    SetLanguage(true);
    for (const auto& [before, after] : kAlignments) {
        FlipLayout* f = MakeGroup<Engine::VerticalLayoutGroup>(
            false, [from = before](Engine::VerticalLayoutGroup& g) { g.childAlignment = from; });
        // Top to bottom reads the same in both directions, so reversing a column would be wrong;
        // only its alignment has a side to mirror.
        EXPECT_EQ(Order(f), (std::vector<std::string>{"first", "second", "third"}));
        EXPECT_EQ(f->GetComponent<Engine::LayoutGroup>()->childAlignment, after);
        Engine::Destroy(f->gameObject());
    }
}

struct GridCase {
    Corner before, after;
    bool gridChildAlignment;
    TextAnchor alignmentAfter;  // from LowerLeft
};

// The corner swaps left and right and keeps its upper or lower half, whatever the flag says. The
// alignment follows only with the flag on: LowerLeft stays LowerLeft in the first two rows and
// becomes LowerRight in the last two.
const GridCase kGrids[] = {
    {Corner::UpperLeft, Corner::UpperRight, false, TextAnchor::LowerLeft},
    {Corner::UpperRight, Corner::UpperLeft, false, TextAnchor::LowerLeft},
    {Corner::LowerLeft, Corner::LowerRight, true, TextAnchor::LowerRight},
    {Corner::LowerRight, Corner::LowerLeft, true, TextAnchor::LowerRight},
};

TEST_F(ScreenFittingFlipTest, AGridSwapsItsStartCornerAndMirrorsAlignmentOnlyWhenAsked) {
    SetLanguage(true);
    for (const auto& c : kGrids) {
        SCOPED_TRACE(static_cast<int>(c.before));
        FlipLayout* f = MakeGroup<GridLayoutGroup>(c.gridChildAlignment, [&c](GridLayoutGroup& g) {
            g.startCorner = c.before;
            g.childAlignment = TextAnchor::LowerLeft;
        });
        auto* grid = f->GetComponent<GridLayoutGroup>();
        EXPECT_EQ(grid->startCorner, c.after);
        EXPECT_EQ(grid->childAlignment, c.alignmentAfter);
        // The new start corner already makes the cells fill from the other side; reversing the
        // children as well would cancel that out.
        EXPECT_EQ(Order(f), (std::vector<std::string>{"first", "second", "third"}));
        Engine::Destroy(f->gameObject());
    }
}

TEST_F(ScreenFittingFlipTest, GroupsStayAsTheyAreLeftToRight) {
    SetLanguage(false);
    FlipLayout* row = MakeGroup<Engine::HorizontalLayoutGroup>(false, [](Engine::HorizontalLayoutGroup&) {});
    // The alignment flag is on here, to show that it has no effect on its own when the language
    // runs left to right.
    FlipLayout* grid = MakeGroup<GridLayoutGroup>(true, [](GridLayoutGroup&) {});
    EXPECT_EQ(Order(row), (std::vector<std::string>{"first", "second", "third"}));
    EXPECT_EQ(row->GetComponent<Engine::LayoutGroup>()->childAlignment, TextAnchor::UpperLeft);
    EXPECT_EQ(grid->GetComponent<GridLayoutGroup>()->startCorner, Corner::UpperLeft);
}

}  // namespace
