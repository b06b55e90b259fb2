#pragma once
#include "engine/scene/Component.h"
#include "engine/ui/ILayoutElement.h"

namespace Engine {

// Overrides the sizes that layout groups see for this object; -1 leaves a size to others.
class LayoutElement : public Component, public ILayoutElement {
public:
    LayoutElement();

    bool ignoreLayout = false;  // layout groups leave this child where it is
    float minWidthValue = -1, minHeightValue = -1;
    float preferredWidthValue = -1, preferredHeightValue = -1;
    float flexibleWidthValue = -1, flexibleHeightValue = -1;
    int priority = 1;

    float minWidth() const override { return minWidthValue; }
    float preferredWidth() const override { return preferredWidthValue; }
    float flexibleWidth() const override { return flexibleWidthValue; }
    float minHeight() const override { return minHeightValue; }
    float preferredHeight() const override { return preferredHeightValue; }
    float flexibleHeight() const override { return flexibleHeightValue; }
    int layoutPriority() const override { return priority; }
};

}  // namespace Engine
