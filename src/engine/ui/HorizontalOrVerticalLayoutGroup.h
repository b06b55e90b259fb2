#pragma once
#include "engine/ui/LayoutGroup.h"

namespace Engine {

// Shared work of the row and column layouts: children one after another along the main axis,
// aligned (or stretched) across it.
class HorizontalOrVerticalLayoutGroup : public LayoutGroup {
public:
    float spacing = 0;
    bool childForceExpandWidth = true;
    bool childForceExpandHeight = true;
    bool childControlWidth = false;
    bool childControlHeight = false;

protected:
    void CalcAlongAxis(int axis, bool isVertical);
    void SetChildrenAlongAxis(int axis, bool isVertical);

private:
    void ChildSizes(RectTransform* child, int axis, bool controlSize, bool forceExpand, float& min, float& preferred,
                    float& flexible) const;
};

}  // namespace Engine
