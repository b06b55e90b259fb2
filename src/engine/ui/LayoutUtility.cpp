/*
 * Answers what size a layout should assume for an object by asking its enabled components that
 * implement ILayoutElement. The size getters share Gather, which settles disagreements by priority
 * and then by size, and falls back to 0.
 */
#include "engine/ui/LayoutUtility.h"

#include <limits>

#include "engine/scene/GameObject.h"
#include "engine/scene/RectTransform.h"
#include "engine/ui/ILayoutElement.h"
#include "engine/ui/LayoutElement.h"

namespace Engine {
namespace {
enum class Property { Min, Preferred, Flexible };

// A negative result means the element has no opinion on that size.
float Read(const ILayoutElement* e, Property p, int axis) {
    switch (p) {
        case Property::Min: return axis == 0 ? e->minWidth() : e->minHeight();
        case Property::Preferred: return axis == 0 ? e->preferredWidth() : e->preferredHeight();
        case Property::Flexible: return axis == 0 ? e->flexibleWidth() : e->flexibleHeight();
    }
    return -1;
}

// The largest opinion among the elements of the highest priority that have one.
float Gather(const RectTransform* rect, Property p, int axis, float fallback) {
    if (!rect) return fallback;
    float best = fallback;
    int bestPriority = std::numeric_limits<int>::min();
    for (const auto& c : rect->gameObject()->components()) {
        if (!c->enabled()) continue;
        auto* e = dynamic_cast<const ILayoutElement*>(c.get());
        if (!e) continue;
        const float v = Read(e, p, axis);
        // Skipped before the priority is looked at, so an element that leaves a size unset does
        // not hide lower priorities.
        if (v < 0) continue;
        const int prio = e->layoutPriority();
        // A higher priority wins even with a smaller value: 50 at priority 1 beats 80 at priority
        // 0, while 50 and 80 at the same priority give 80.
        if (prio > bestPriority) {
            best = v;
            bestPriority = prio;
        } else if (prio == bestPriority && v > best) {
            best = v;
        }
    }
    return best;
}
}  // namespace

float LayoutUtility::GetMinSize(const RectTransform* rect, int axis) { return Gather(rect, Property::Min, axis, 0); }

float LayoutUtility::GetPreferredSize(const RectTransform* rect, int axis) {
    const float pref = Gather(rect, Property::Preferred, axis, 0);
    const float min = GetMinSize(rect, axis);
    // Never below the minimum: preferred 30 with minimum 50 gives 50.
    return pref > min ? pref : min;
}

float LayoutUtility::GetFlexibleSize(const RectTransform* rect, int axis) {
    return Gather(rect, Property::Flexible, axis, 0);
}

// One enabled element asking for it is enough. Unlike the size getters, this needs a non-null
// `rect`.
bool LayoutUtility::IgnoresLayout(const RectTransform* rect) {
    for (auto* e : rect->gameObject()->GetComponents<LayoutElement>())
        if (e->enabled() && e->ignoreLayout) return true;
    return false;
}

}  // namespace Engine
