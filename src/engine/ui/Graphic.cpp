#include "engine/ui/Graphic.h"

#include <cmath>

#include "engine/scene/GameObject.h"
#include "engine/scene/RectTransform.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/ICanvasRaycastFilter.h"

namespace Engine {
namespace {
// Asks every enabled filter from the graphic's object up to the canvas that sorts it. Group
// filters stop counting above a group that ignores its parents, as alpha does.
bool FiltersAccept(const GameObject* g, Vector2 point) {
    bool groupsCount = true;
    for (; g; g = g->parent()) {
        bool stopGroups = false;
        bool stopAll = false;
        for (const auto& c : g->components()) {
            if (!c->enabled()) continue;
            if (auto* canvas = dynamic_cast<const Canvas*>(c.get()); canvas && canvas->overrideSorting) stopAll = true;
            auto* filter = dynamic_cast<const ICanvasRaycastFilter*>(c.get());
            if (!filter) continue;
            auto* group = dynamic_cast<const CanvasGroup*>(c.get());
            if (group) {
                if (!groupsCount) continue;
                stopGroups = stopGroups || group->ignoreParentGroups;
            }
            if (!filter->IsRaycastLocationValid(point)) return false;
        }
        if (stopGroups) groupsCount = false;
        if (stopAll) break;
    }
    return true;
}
}  // namespace

Graphic::Graphic() { wantsUpdate = false; }

Canvas* Graphic::canvas() const {
    for (GameObject* g = gameObject(); g; g = g->parent())
        if (auto* c = g->GetComponent<Canvas>(); c && c->enabled()) return c;
    return nullptr;
}

bool Graphic::Raycast(Vector2 screenPoint) const {
    const Affine2 m = transform()->LocalToWorld();
    // A rectangle scaled to nothing (a pop animation at its start) covers no point.
    if (std::fabs(m.a * m.d - m.b * m.c) < 1e-9f) return false;
    const Vector2 local = m.Inverse().Apply(screenPoint);
    if (!transform()->rect().Contains(local)) return false;
    return FiltersAccept(gameObject(), screenPoint);
}

}  // namespace Engine
