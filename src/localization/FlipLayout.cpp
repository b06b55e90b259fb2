/*
 * Mirrors a left-to-right layout when the manager's current language is right to left. Awake takes
 * one of two ways: with a LayoutGroup on the object, FlipGroup changes the group's settings and
 * child order and leaves the children's own anchors alone; otherwise FlipChildren edits the direct
 * children's rectangles. The manager must have settled its language before this Awake runs,
 * because the check is not repeated.
 */
#include "localization/FlipLayout.h"

#include "engine/scene/GameObject.h"
#include "engine/scene/RectTransform.h"
#include "engine/ui/HorizontalLayoutGroup.h"
#include "engine/ui/LayoutGroup.h"
#include "localization/LocalizationManager.h"

namespace TuvoCore {

void FlipLayout::Awake() {
    if (!IsRightToLeft()) return;
    if (auto* group = GetComponent<Engine::LayoutGroup>())
        FlipGroup(*group);
    else
        FlipChildren();
}

// Without a manager the answer is false, so the layout stays as made.
bool FlipLayout::IsRightToLeft() {
    const LocalizationManager* localization = LocalizationManager::instance().get();
    return localization && localization->currentLanguage.isRTL;
}

Engine::TextAnchor FlipLayout::MirroredAlignment(Engine::TextAnchor alignment) {
    // Rows of three, left to right: swap the outer columns, keep the centre.
    const int value = static_cast<int>(alignment);
    // Value 3 is row 1, column 0 and becomes 5; value 7 is row 2, column 1 and stays 7.
    const int row = value / 3;
    const int column = value % 3;
    return static_cast<Engine::TextAnchor>(row * 3 + (2 - column));
}

Engine::GridLayoutGroup::Corner FlipLayout::MirroredCorner(Engine::GridLayoutGroup::Corner corner) {
    using Corner = Engine::GridLayoutGroup::Corner;
    switch (corner) {
        case Corner::UpperLeft: return Corner::UpperRight;
        case Corner::UpperRight: return Corner::UpperLeft;
        case Corner::LowerLeft: return Corner::LowerRight;
        case Corner::LowerRight: return Corner::LowerLeft;
    }
    // Reached only by a value outside the four corners, which passes through unchanged.
    return corner;
}

void FlipLayout::FlipGroup(Engine::LayoutGroup& group) const {
    auto* grid = dynamic_cast<Engine::GridLayoutGroup*>(&group);
    // A grid mirrors through its start corner, so its children are not reordered.
    if (grid)
        grid->startCorner = MirroredCorner(grid->startCorner);
    else if (dynamic_cast<Engine::HorizontalLayoutGroup*>(&group))
        ReverseChildren();
    // A column keeps its order: only its alignment mirrors.
    if (!grid || gridChildAlignment) group.childAlignment = MirroredAlignment(group.childAlignment);
}

void FlipLayout::ReverseChildren() const {
    Engine::GameObject* self = gameObject();
    const int count = self->childCount();
    // The last child moves to slot i each time: A B C becomes C A B, then C B A, and the final
    // pass changes nothing.
    for (int i = 0; i < count; ++i) self->GetChild(count - 1)->SetSiblingIndex(i);
}

void FlipLayout::FlipChildren() const {
    Engine::GameObject* self = gameObject();
    for (int i = 0; i < self->childCount(); ++i) {
        Engine::GameObject* child = self->GetChild(i);
        const FlipParams* params = child->GetComponent<FlipParams>();
        const FlipParams::FlipParam param = params ? params->param : FlipParams::FlipParam{};
        if (param.dontFlip || !child->transform()) continue;
        FlipChild(*child->transform(), param);
        if (param.mirrorPicture) MirrorPicture(*child->transform());
    }
}

void FlipLayout::MirrorPicture(Engine::RectTransform& node) { node.localScale.x = -node.localScale.x; }

void FlipLayout::FlipChild(Engine::RectTransform& child, const FlipParams::FlipParam& param) {
    const float x = child.anchoredPosition.x;
    if (!param.dontChangeAnchor) {
        // Edge-anchored children move to the other edge; stretched and centred ones stay.
        if (child.anchorMin.x == 0 && child.anchorMax.x == 0)
            child.anchorMin.x = child.anchorMax.x = 1;
        else if (child.anchorMin.x == 1 && child.anchorMax.x == 1)
            child.anchorMin.x = child.anchorMax.x = 0;
    }
    // A left-anchored child at x 10 with pivot 0 ends right-anchored at x -10 with pivot 1.
    if (!param.dontChangePivot) child.pivot.x = 1 - child.pivot.x;
    if (!param.dontChangePosition) child.anchoredPosition = {-x, child.anchoredPosition.y};
}

}  // namespace TuvoCore
