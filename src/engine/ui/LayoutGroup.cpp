/*
 * Supplies what concrete layout groups share: registration with the LayoutRebuilder, the list of
 * children to place, and the arithmetic that turns offsets from the top left into anchors and
 * positions. Sizes stored through SetLayoutInputForAxis are what the size getters hand to a
 * parent's layout.
 */
#include "engine/ui/LayoutGroup.h"

#include "engine/scene/GameObject.h"
#include "engine/scene/RectTransform.h"
#include "engine/ui/LayoutRebuilder.h"
#include "engine/ui/LayoutUtility.h"
#include "engine/ui/UiSystems.h"

namespace Engine {

LayoutGroup::LayoutGroup() {
    wantsUpdate = false;
    UiSystems::MarkUsed();
}

// Covers destruction as well as disabling, so the registry does not keep a pointer to a dead
// group.
LayoutGroup::~LayoutGroup() { LayoutRebuilder::Unregister(this); }

void LayoutGroup::OnEnable() { LayoutRebuilder::Register(this); }
void LayoutGroup::OnDisable() { LayoutRebuilder::Unregister(this); }

std::vector<RectTransform*> LayoutGroup::RectChildren() const {
    std::vector<RectTransform*> out;
    for (const auto& child : gameObject()->children()) {
        // Objects waiting to be destroyed take no space, even though they are still among the
        // children.
        if (!child->activeInHierarchy() || child->destroyRequested()) continue;
        RectTransform* t = child->transform();
        if (LayoutUtility::IgnoresLayout(t)) continue;
        out.push_back(t);
    }
    return out;
}

float LayoutGroup::InnerSize(int axis) const {
    const Vector2 size = transform()->rect().size();
    return (axis == 0 ? size.x - padding.horizontal() : size.y - padding.vertical());
}

// Padding left and right of 10, content of 40 and a width of 100 leave a surplus of 40; an
// alignment factor of 0.5 starts the content at 10 + 20 = 30. Content that is too large makes the
// surplus negative.
float LayoutGroup::GetStartOffset(int axis, float requiredSpaceWithoutPadding) const {
    const float required = requiredSpaceWithoutPadding + (axis == 0 ? padding.horizontal() : padding.vertical());
    const Vector2 size = transform()->rect().size();
    const float available = axis == 0 ? size.x : size.y;
    const float surplus = available - required;
    return (axis == 0 ? padding.left : padding.top) + surplus * AlignmentOnAxis(childAlignment, axis);
}

void LayoutGroup::SetChildAlongAxis(RectTransform* child, int axis, float pos, float size) {
    if (axis == 0) {
        // The size goes first because the positioning overload reads sizeDelta.
        child->sizeDelta.x = size;
        SetChildAlongAxis(child, 0, pos);
    } else {
        child->sizeDelta.y = size;
        SetChildAlongAxis(child, 1, pos);
    }
}

void LayoutGroup::SetChildAlongAxis(RectTransform* child, int axis, float pos) {
    if (axis == 0) {
        child->anchorMin.x = child->anchorMax.x = 0;
        // The anchored position is that of the pivot: pos 20, width 50 and pivot 0.5 give 45.
        child->anchoredPosition.x = pos + child->sizeDelta.x * child->pivot.x;
    } else {
        // y grows downwards from the top edge inside a layout.
        child->anchorMin.y = child->anchorMax.y = 1;
        // For pos 10, height 40 and pivot 0.5 this gives -10 - 20 = -30.
        child->anchoredPosition.y = -pos - child->sizeDelta.y * (1 - child->pivot.y);
    }
}

void LayoutGroup::SetLayoutInputForAxis(float min, float preferred, float flexible, int axis) {
    minSizes[axis] = min;
    preferredSizes[axis] = preferred;
    flexibleSizes[axis] = flexible;
}

}  // namespace Engine
