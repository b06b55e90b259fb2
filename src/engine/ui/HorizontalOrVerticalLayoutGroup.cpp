/*
 * Does the work of row and column layouts, one axis at a time. CalcAlongAxis gathers the
 * children's sizes into totals for the group, and SetChildrenAlongAxis then uses the group's
 * totals to share the real size out. Both take each child's numbers from ChildSizes, so the two
 * passes must see the same children and settings.
 */
#include "engine/ui/HorizontalOrVerticalLayoutGroup.h"

#include <algorithm>

#include "engine/scene/RectTransform.h"
#include "engine/ui/LayoutUtility.h"

namespace Engine {

void HorizontalOrVerticalLayoutGroup::ChildSizes(RectTransform* child, int axis, bool controlSize, bool forceExpand,
                                                 float& min, float& preferred, float& flexible) const {
    // An uncontrolled child counts with its present size as both minimum and preferred, so its
    // slot is not squeezed; forced expansion can still widen the slot.
    if (!controlSize) {
        min = axis == 0 ? child->sizeDelta.x : child->sizeDelta.y;
        preferred = min;
        flexible = 0;
    } else {
        min = LayoutUtility::GetMinSize(child, axis);
        preferred = LayoutUtility::GetPreferredSize(child, axis);
        flexible = LayoutUtility::GetFlexibleSize(child, axis);
    }
    if (forceExpand) flexible = std::max(flexible, 1.f);
}

void HorizontalOrVerticalLayoutGroup::CalcAlongAxis(int axis, bool isVertical) {
    const float padding2 = axis == 0 ? padding.horizontal() : padding.vertical();
    const bool control = axis == 0 ? childControlWidth : childControlHeight;
    const bool expand = axis == 0 ? childForceExpandWidth : childForceExpandHeight;
    float totalMin = padding2, totalPreferred = padding2, totalFlexible = 0;
    // True when the axis runs across the line of children: y for a row, x for a column.
    const bool acrossAxis = isVertical ^ (axis == 1);
    const auto children = RectChildren();
    for (RectTransform* child : children) {
        float min, preferred, flexible;
        ChildSizes(child, axis, control, expand, min, preferred, flexible);
        if (acrossAxis) {
            totalMin = std::max(min + padding2, totalMin);
            totalPreferred = std::max(preferred + padding2, totalPreferred);
            totalFlexible = std::max(flexible, totalFlexible);
        } else {
            totalMin += min + spacing;
            totalPreferred += preferred + spacing;
            totalFlexible += flexible;
        }
    }
    // Each child added a spacing, but none follows the last.
    if (!acrossAxis && !children.empty()) {
        totalMin -= spacing;
        totalPreferred -= spacing;
    }
    SetLayoutInputForAxis(totalMin, std::max(totalMin, totalPreferred), totalFlexible, axis);
}

void HorizontalOrVerticalLayoutGroup::SetChildrenAlongAxis(int axis, bool isVertical) {
    const Vector2 rectSize = transform()->rect().size();
    const float size = axis == 0 ? rectSize.x : rectSize.y;
    const bool control = axis == 0 ? childControlWidth : childControlHeight;
    const bool expand = axis == 0 ? childForceExpandWidth : childForceExpandHeight;
    const float alignment = AlignmentOnAxis(childAlignment, axis);
    const bool acrossAxis = isVertical ^ (axis == 1);
    const auto children = RectChildren();
    auto current = [axis](RectTransform* c) { return axis == 0 ? c->sizeDelta.x : c->sizeDelta.y; };
    if (acrossAxis) {
        const float inner = InnerSize(axis);
        for (RectTransform* child : children) {
            float min, preferred, flexible;
            ChildSizes(child, axis, control, expand, min, preferred, flexible);
            // A flexible child fills the inner size, others stop at their preferred size, and the
            // minimum wins even if it overflows: inner 200, minimum 50 and preferred 80 give 80,
            // or 200 when flexible.
            const float required = std::clamp(inner, min, std::max(min, flexible > 0 ? size : preferred));
            const float start = GetStartOffset(axis, required);
            if (control)
                SetChildAlongAxis(child, axis, start, required);
            else
                SetChildAlongAxis(child, axis, start + (required - current(child)) * alignment);
        }
        return;
    }
    float pos = axis == 0 ? padding.left : padding.top;
    float flexibleMultiplier = 0;
    const float totalPreferred = preferredSizes[axis], totalMin = minSizes[axis];
    const float surplus = size - totalPreferred;
    if (surplus > 0) {
        // With no flexible child to take the surplus, the children are aligned as one block;
        // otherwise a surplus of 100 over a flexible total of 2 adds 50 per unit.
        if (flexibleSizes[axis] == 0)
            pos = GetStartOffset(axis, totalPreferred - (axis == 0 ? padding.horizontal() : padding.vertical()));
        else
            flexibleMultiplier = surplus / flexibleSizes[axis];
    }
    float minMaxLerp = 0;
    // Below the preferred total, the children all move the same fraction from minimum to
    // preferred: size 150 between totals 100 and 200 gives 0.5, so a child of 40 to 80 gets 60.
    // Equal totals would divide by zero.
    if (totalMin != totalPreferred) minMaxLerp = Mathf::Clamp01((size - totalMin) / (totalPreferred - totalMin));
    for (RectTransform* child : children) {
        float min, preferred, flexible;
        ChildSizes(child, axis, control, expand, min, preferred, flexible);
        const float childSize = Mathf::LerpUnclamped(min, preferred, minMaxLerp) + flexible * flexibleMultiplier;
        // An uncontrolled child keeps its size and is aligned inside its slot.
        if (control)
            SetChildAlongAxis(child, axis, pos, childSize);
        else
            SetChildAlongAxis(child, axis, pos + (childSize - current(child)) * alignment);
        pos += childSize + spacing;
    }
}

}  // namespace Engine
