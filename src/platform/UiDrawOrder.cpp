/*
 * Lists what the UI draws, from back to front. Each scene's roots are walked depth first, parents
 * before children, with the canvas, sorting order and clip rectangle handed down. A stable sort by
 * sorting order then finishes the list.
 */
#include "platform/UiDrawOrder.h"

#include <algorithm>

#include "platform/Canvas.h"
#include "platform/GameObject.h"
#include "platform/Graphic.h"
#include "platform/ParticleSystem.h"
#include "platform/RectMask2D.h"
#include "platform/SceneManager.h"

namespace Engine {
namespace {
// Passed by value, so what an object changes reaches its own subtree but not its siblings.
struct WalkState {
    Canvas* canvas = nullptr;
    int sortingOrder = 0;
    bool clipped = false;
    Rect clip;
};

void Walk(GameObject* g, WalkState state, std::vector<UiDrawItem>& out) {
    if (!g->activeInHierarchy()) return;
    if (auto* c = g->GetComponent<Canvas>()) {
        if (!c->enabled()) return;  // a switched-off canvas hides what it holds
        // The outermost canvas sets the order; a nested one inherits it unless it overrides
        // sorting.
        if (!state.canvas || c->overrideSorting) state.sortingOrder = c->sortingOrder;
        state.canvas = c;
    }
    // Masks are gathered in a pass of their own, so they clip this object's graphics whatever the
    // component order. Nested masks narrow the area to their overlap.
    for (const auto& comp : g->components()) {
        Component* c = comp.get();
        if (auto* m = dynamic_cast<RectMask2D*>(c); m && m->enabled()) {
            state.clip = state.clipped ? RectMask2D::Intersect(state.clip, m->ClipRect()) : m->ClipRect();
            state.clipped = true;
        }
    }
    // Graphics outside any canvas are not listed.
    if (state.canvas) {
        for (const auto& comp : g->components()) {
            if (!comp->enabled()) continue;
            if (auto* graphic = dynamic_cast<Graphic*>(comp.get()))
                out.push_back({graphic, graphic, state.canvas, state.sortingOrder, state.clipped, state.clip});
            else if (auto* particles = dynamic_cast<ParticleSystem*>(comp.get()))
                out.push_back({particles, nullptr, state.canvas, state.sortingOrder, state.clipped, state.clip});
        }
    }
    for (const auto& child : g->children()) Walk(child.get(), state, out);
}
}  // namespace

void UiDrawOrder::CollectInto(std::vector<UiDrawItem>& out) {
    out.clear();
    for (Scene* s : SceneManager::AllScenes())
        for (const auto& root : s->rootStorage()) Walk(root.get(), WalkState{}, out);
    // Must be stable: equal orders keep their hierarchy order, so A(0), B(5), C(0) becomes A, C,
    // B.
    std::stable_sort(out.begin(), out.end(),
                     [](const UiDrawItem& a, const UiDrawItem& b) { return a.sortingOrder < b.sortingOrder; });
}

std::vector<UiDrawItem> UiDrawOrder::Collect() {
    std::vector<UiDrawItem> out;
    CollectInto(out);
    return out;
}

}  // namespace Engine
