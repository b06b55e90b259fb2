/*
 * Registers the fitter with LayoutRebuilder while it is enabled and, when asked to lay out an
 * axis, sets that axis to the minimum or preferred size LayoutUtility reports.
 */
#include "engine/ui/ContentSizeFitter.h"

#include "engine/scene/RectTransform.h"
#include "engine/ui/LayoutRebuilder.h"
#include "engine/ui/LayoutUtility.h"
#include "engine/ui/UiSystems.h"

namespace Engine {

ContentSizeFitter::ContentSizeFitter() {
    wantsUpdate = false;
    UiSystems::MarkUsed();
}

ContentSizeFitter::~ContentSizeFitter() { LayoutRebuilder::Unregister(this); }

void ContentSizeFitter::OnEnable() { LayoutRebuilder::Register(this); }
void ContentSizeFitter::OnDisable() { LayoutRebuilder::Unregister(this); }

// Axis 0 is horizontal and other values count as vertical; an unconstrained axis keeps its size.
void ContentSizeFitter::SetLayout(int axis) {
    const FitMode mode = axis == 0 ? horizontalFit : verticalFit;
    if (mode == FitMode::Unconstrained) return;
    const float size = mode == FitMode::MinSize ? LayoutUtility::GetMinSize(transform(), axis)
                                                : LayoutUtility::GetPreferredSize(transform(), axis);
    transform()->SetSizeWithCurrentAnchors(axis, size);
}

}  // namespace Engine
