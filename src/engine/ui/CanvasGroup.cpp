/*
 * Tells whether a group takes pointer hits, and whether the groups from an object upward allow
 * interaction there.
 */
#include "engine/ui/CanvasGroup.h"

#include "engine/scene/GameObject.h"

namespace Engine {

CanvasGroup::CanvasGroup() { wantsUpdate = false; }

bool CanvasGroup::IsRaycastLocationValid(Vector2) const { return blocksRaycasts; }

bool CanvasGroup::InteractableAt(const GameObject* g) {
    for (; g; g = g->parent()) {
        bool stop = false;
        for (auto* group : g->GetComponents<CanvasGroup>()) {
            if (!group->enabled()) continue;
            if (!group->interactable) return false;
            stop = stop || group->ignoreParentGroups;
        }
        // Tested after all groups on this object, so one beside the ignoring group can still
        // refuse.
        if (stop) break;
    }
    return true;
}

}  // namespace Engine
