/*
 * Flattens the scene hierarchies into one list of things to draw, back to front. Walk visits
 * objects depth first and passes its state by value, so a canvas, mask or group affects its own
 * object and descendants but not siblings. The list is then sorted by canvas order. CollectInto
 * clears and refills the caller's vector, which lets its storage be reused.
 */
#include "engine/ui/UiDrawOrder.h"

#include <algorithm>

#include "engine/scene/GameObject.h"
#include "engine/scene/SceneManager.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/ParticleSystem.h"
#include "engine/ui/RectMask2D.h"

namespace Engine {
namespace {
struct WalkState {
    Canvas* canvas = nullptr;
    int sortingOrder = 0;
    bool clipped = false;
    Rect clip;
    float alpha = 1.f;  // of the canvas groups so far
};

void Walk(GameObject* g, WalkState state, std::vector<UiDrawItem>& out) {
    if (!g->activeInHierarchy()) return;
    // One pass over the components: this walk runs for every raycast and every drawn frame.
    const size_t first = out.size();
    float groups = 1.f;  // the alphas of the groups here
    bool fresh = false;  // whether one of them leaves out the groups above
    for (const auto& comp : g->components()) {
        Component* c = comp.get();
        if (!c->enabled()) {
            // Items this object has already added are removed and its children are not visited;
            // other disabled components are merely skipped.
            if (dynamic_cast<Canvas*>(c)) {  // a switched-off canvas hides what it holds
                out.resize(first);
                return;
            }
            continue;
        }
        if (auto* graphic = dynamic_cast<Graphic*>(c)) {
            // Canvas, clip and alpha are filled in after the loop, since a canvas, mask or group
            // may come later among the same object's components.
            out.push_back({graphic, graphic, nullptr, 0, false, {}});
        } else if (auto* particles = dynamic_cast<ParticleSystem*>(c)) {
            out.push_back({particles, nullptr, nullptr, 0, false, {}});
        } else if (auto* canvas = dynamic_cast<Canvas*>(c)) {
            // A nested canvas keeps the outer order unless it overrides it: order 2 inside order 5
            // draws at 5, or at 2 with overrideSorting.
            if (!state.canvas || canvas->overrideSorting) state.sortingOrder = canvas->sortingOrder;
            state.canvas = canvas;
        } else if (auto* m = dynamic_cast<RectMask2D*>(c)) {
            state.clip = state.clipped ? RectMask2D::Intersect(state.clip, m->ClipRect()) : m->ClipRect();
            state.clipped = true;
        } else if (auto* group = dynamic_cast<CanvasGroup*>(c)) {
            groups *= group->alpha;
            fresh = fresh || group->ignoreParentGroups;
        }
    }
    // With 0.5 from above and 0.8 here the result is 0.4, or 0.8 when a group here ignores its
    // parents.
    state.alpha = fresh ? groups : state.alpha * groups;
    if (!state.canvas) {
        out.resize(first);  // graphics outside any canvas are not drawn
    } else {
        for (size_t i = first; i < out.size(); ++i) {
            out[i].canvas = state.canvas;
            out[i].sortingOrder = state.sortingOrder;
            out[i].clipped = state.clipped;
            out[i].clip = state.clip;
            out[i].groupAlpha = state.alpha;
        }
    }
    for (const auto& child : g->children()) Walk(child.get(), state, out);
}
}  // namespace

float UiDrawItem::Alpha() const { return graphic ? graphic->color.a * groupAlpha : groupAlpha; }

void UiDrawOrder::CollectInto(std::vector<UiDrawItem>& out) {
    out.clear();
    for (Scene* s : SceneManager::AllScenes())
        for (const auto& root : s->rootStorage()) Walk(root.get(), WalkState{}, out);
    // The sort must be stable, because items of equal order have to stay in hierarchy order.
    std::stable_sort(out.begin(), out.end(),
                     [](const UiDrawItem& a, const UiDrawItem& b) { return a.sortingOrder < b.sortingOrder; });
}

std::vector<UiDrawItem> UiDrawOrder::Collect() {
    std::vector<UiDrawItem> out;
    CollectInto(out);
    return out;
}

}  // namespace Engine
