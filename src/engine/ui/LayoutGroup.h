#pragma once
#include <vector>

#include "engine/base/RectOffset.h"
#include "engine/base/TextAnchor.h"
#include "engine/scene/Component.h"
#include "engine/ui/ILayoutElement.h"

namespace Engine {

class RectTransform;

// Base of the layout groups: places the active children of its object inside its rectangle
// (minus the padding). The layout pass asks every group for its sizes bottom up, then lets
// each place its children top down, first along x, then along y.
class LayoutGroup : public Component, public ILayoutElement {
public:
    LayoutGroup();
    ~LayoutGroup() override;

    RectOffset padding;
    TextAnchor childAlignment = TextAnchor::UpperLeft;

    // Bottom up: the sizes this group wants along `axis` (0 = x, 1 = y).
    virtual void CalculateLayoutInput(int axis) = 0;
    // Top down: positions (and maybe sizes) of the children along `axis`.
    virtual void SetLayout(int axis) = 0;

    float minWidth() const override { return minSizes[0]; }
    float preferredWidth() const override { return preferredSizes[0]; }
    float flexibleWidth() const override { return flexibleSizes[0]; }
    float minHeight() const override { return minSizes[1]; }
    float preferredHeight() const override { return preferredSizes[1]; }
    float flexibleHeight() const override { return flexibleSizes[1]; }

    void OnEnable() override;
    void OnDisable() override;

protected:
    // Active children that take part in the layout, in sibling order.
    std::vector<RectTransform*> RectChildren() const;
    // Where content of that size starts along `axis`, from the top left, after padding and
    // alignment.
    float GetStartOffset(int axis, float requiredSpaceWithoutPadding) const;
    // Anchors the child to the top left corner along `axis` and puts it `pos` from there.
    static void SetChildAlongAxis(RectTransform* child, int axis, float pos, float size);
    static void SetChildAlongAxis(RectTransform* child, int axis, float pos);
    void SetLayoutInputForAxis(float min, float preferred, float flexible, int axis);
    float InnerSize(int axis) const;

    float minSizes[2] = {0, 0};
    float preferredSizes[2] = {0, 0};
    float flexibleSizes[2] = {0, 0};
};

}  // namespace Engine
