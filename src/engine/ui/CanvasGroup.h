#pragma once
#include "engine/scene/Component.h"
#include "engine/ui/ICanvasRaycastFilter.h"

namespace Engine {

// Fades, disables or makes click-through a whole subtree of UI at once.
class CanvasGroup : public Component, public ICanvasRaycastFilter {
public:
    CanvasGroup();

    float alpha = 1.f;
    bool interactable = true;
    bool blocksRaycasts = true;
    // Groups above this one stop counting for its subtree.
    bool ignoreParentGroups = false;

    bool IsRaycastLocationValid(Vector2 screenPoint) const override;

    // Whether every enabled group from `g` up allows interaction.
    static bool InteractableAt(const GameObject* g);
};

}  // namespace Engine
