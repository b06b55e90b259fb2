/*
 * Runs the layout pass over the registered groups and size fitters. Rebuild gathers the active
 * ones, sorts them by depth, and for each axis walks the list backwards to compute sizes and
 * forwards to place. RebuildAll covers everything, ForceRebuildLayoutImmediate only what lies
 * under one root.
 */
#include "engine/ui/LayoutRebuilder.h"

#include <algorithm>
#include <vector>

#include "engine/base/StateSlot.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/RectTransform.h"
#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/UiStates.h"

namespace Engine {
namespace {
StateSlot<ComponentRegistry<LayoutGroup>> groupsSlot{"LayoutRebuilder groups"};

ComponentRegistry<LayoutGroup>& Groups() { return groupsSlot.Get(); }
StateSlot<ComponentRegistry<ContentSizeFitter>> fittersSlot{"LayoutRebuilder fitters"};

ComponentRegistry<ContentSizeFitter>& Fitters() { return fittersSlot.Get(); }

// One participant of the pass; exactly one of the two pointers is set.
struct Entry {
    int depth = 0;
    LayoutGroup* group = nullptr;
    ContentSizeFitter* fitter = nullptr;
};

// Counts the ancestors, so a root object has depth 0.
int Depth(const GameObject* g) {
    int d = 0;
    for (const GameObject* p = g->parent(); p; p = p->parent()) ++d;
    return d;
}

// Appends the registry's active components to `out`; a null `within` means no restriction to a
// subtree.
template <typename T>
void Gather(const ComponentRegistry<T>& registry, const GameObject* within, std::vector<Entry>& out) {
    for (T* c : registry.items()) {
        if (!c->isActiveAndEnabled()) continue;
        if (within && !c->gameObject()->IsChildOf(within)) continue;
        Entry e;
        e.depth = Depth(c->gameObject());
        if constexpr (std::is_same_v<T, LayoutGroup>)
            e.group = c;
        else
            e.fitter = c;
        out.push_back(e);
    }
}
}  // namespace

std::unique_ptr<OwnedState> UiStates::NewSizeFitters() { return fittersSlot.Fill(); }

std::unique_ptr<OwnedState> UiStates::NewLayoutGroups() { return groupsSlot.Fill(); }

void LayoutRebuilder::Register(LayoutGroup* group) { Groups().Add(group); }
void LayoutRebuilder::Unregister(LayoutGroup* group) { Groups().Remove(group); }
void LayoutRebuilder::Register(ContentSizeFitter* fitter) { Fitters().Add(fitter); }
void LayoutRebuilder::Unregister(ContentSizeFitter* fitter) { Fitters().Remove(fitter); }

void LayoutRebuilder::Rebuild(const GameObject* within) {
    std::vector<Entry> entries;
    Gather(Groups(), within, entries);
    Gather(Fitters(), within, entries);
    if (entries.empty()) return;
    // Top-down order: parents before children; on one object the fitter sizes it before its
    // group places the children.
    std::stable_sort(entries.begin(), entries.end(), [](const Entry& a, const Entry& b) {
        if (a.depth != b.depth) return a.depth < b.depth;
        // Two entries of the same kind compare equal here, and the stable sort leaves them in
        // gathered order.
        return a.fitter != nullptr && b.fitter == nullptr;
    });
    // The x axis is finished, placement included, before y starts, so sizes along y can depend on
    // final widths.
    for (int axis = 0; axis < 2; ++axis) {
        // Reverse order visits the deepest groups first, so a parent reads child sizes computed in
        // this same pass. Fitters have no part in this step.
        for (auto it = entries.rbegin(); it != entries.rend(); ++it)
            if (it->group) it->group->CalculateLayoutInput(axis);
        // Parents are placed first, so each child group divides a rectangle that already has its
        // new size on this axis.
        for (const Entry& e : entries) {
            if (e.fitter) e.fitter->SetLayout(axis);
            if (e.group) e.group->SetLayout(axis);
        }
    }
}

void LayoutRebuilder::ForceRebuildLayoutImmediate(RectTransform* root) {
    if (root) Rebuild(root->gameObject());
}

void LayoutRebuilder::RebuildAll() { Rebuild(nullptr); }

}  // namespace Engine
