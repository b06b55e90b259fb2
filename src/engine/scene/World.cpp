/*
 * Carries a component through its life: Awake, OnEnable, Start, updates, OnDisable, OnDestroy.
 * Attaching parks it in the innermost open batch or, outside a batch, awakens it at once if its
 * object is active. Awakening puts it in the start queue and, if it wants updates, in the update
 * list, where it is skipped until RunStarts has set started_. Queued destruction is carried out by
 * FlushDestroyed, which also closes the gaps left in the update list. Hooks may create or destroy
 * objects, so the loops that call them hold Refs, which read as null once the target is gone, or
 * go by index.
 */
#include "engine/scene/World.h"

#include <algorithm>

#include "engine/base/Log.h"
#include "engine/base/StateSlot.h"
#include "engine/scene/RectTransform.h"
#include "engine/scene/Routine.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/SceneStates.h"

namespace Engine {
namespace {

struct WorldData {
    std::vector<std::vector<Ref<Component>>> batches;
    std::vector<Ref<Component>> pendingStart;
    std::vector<Component*> updateList;
    bool updateListHasHoles = false;
    std::vector<Ref<GameObject>> destroyObjects;
    std::vector<Ref<Component>> destroyComponents;
};

StateSlot<WorldData> slot{"World"};

WorldData& W() { return slot.Get(); }

template <typename F>
void ForEachInSubtree(GameObject* g, F&& f) {
    f(g);
    for (int i = 0; i < g->childCount(); ++i) ForEachInSubtree(g->GetChild(i), f);
}

// Blanks the entry instead of erasing it: an erase would shift the later ones, making their
// updateSlot_ wrong and a running update pass skip one. The slot becomes -1, so a second call does
// nothing.
void Unregister(int& slot) {
    if (slot >= 0) {
        W().updateList[slot] = nullptr;
        W().updateListHasHoles = true;
        slot = -1;
    }
}

}  // namespace

void World::BeginBatch() { W().batches.emplace_back(); }

void World::EndBatch() {
    if (W().batches.empty()) return;
    // Taken off the stack before any hook runs, so components that an Awake adds go to the
    // enclosing batch or awaken at once, not into the list being walked.
    auto batch = std::move(W().batches.back());
    W().batches.pop_back();
    for (auto& ref : batch) {
        Component* c = ref.get();
        if (!c) continue;
        c->awaitingBatch_ = false;
        // A component on an inactive object is left for OnBecameActive, which accepts it now that
        // awaitingBatch_ is false.
        if (c->gameObject()->activeInHierarchy() && !c->destroyRequested_) Awaken(c);
    }
}

bool World::InBatch() { return !W().batches.empty(); }

void World::OnAttached(Component* c) {
    if (InBatch()) {
        c->awaitingBatch_ = true;
        W().batches.back().push_back(Ref<Component>(c));
        return;
    }
    if (c->gameObject()->activeInHierarchy()) Awaken(c);
}

void World::Awaken(Component* c) {
    if (c->awoken_) return;
    c->awoken_ = true;
    // Read once, since awoken_ bars a second pass; wantsUpdate must be settled before the creation
    // step.
    if (c->wantsUpdate) {
        c->updateSlot_ = static_cast<int>(W().updateList.size());
        W().updateList.push_back(c);
    }
    W().pendingStart.push_back(Ref<Component>(c));
    Ref<Component> alive(c);
    c->Awake();
    if (!alive) return;
    // Awake may have disabled the component, deactivated its object or led to OnEnable already, so
    // all three are tested after it.
    if (c->gameObject()->activeInHierarchy() && c->enabled_ && !c->enableNotified_) {
        c->enableNotified_ = true;
        c->OnEnable();
    }
}

void World::OnBecameActive(GameObject* root) {
    // Collect first: the hooks may change the tree.
    std::vector<Ref<Component>> comps;
    ForEachInSubtree(root, [&](GameObject* g) {
        if (!g->activeInHierarchy()) return;
        for (const auto& c : g->components()) comps.emplace_back(c.get());
    });
    for (auto& ref : comps) {
        Component* c = ref.get();
        // An earlier hook may have destroyed this one or switched its object off again; one still
        // in a batch gets its creation step from EndBatch.
        if (!c || c->awaitingBatch_ || !c->gameObject()->activeInHierarchy()) continue;
        if (!c->awoken_) {
            Awaken(c);
        } else if (c->enabled_ && !c->enableNotified_) {
            c->enableNotified_ = true;
            c->OnEnable();
        }
    }
}

void World::OnBecameInactive(GameObject* root) {
    std::vector<Ref<Component>> comps;
    ForEachInSubtree(root, [&](GameObject* g) {
        for (const auto& c : g->components()) comps.emplace_back(c.get());
    });
    for (auto& ref : comps) {
        Component* c = ref.get();
        if (!c || c->gameObject()->activeInHierarchy()) continue;
        RoutineScheduler::StopAll(c);
        if (c->enableNotified_) {
            c->enableNotified_ = false;
            c->OnDisable();
        }
    }
}

void World::OnEnabledChanged(Component* c) {
    // Nothing is delivered before Awake or on an inactive object; Awaken or OnBecameActive reads
    // enabled_ when its turn comes.
    if (!c->awoken_ || !c->gameObject()->activeInHierarchy()) return;
    if (c->enabled_ && !c->enableNotified_) {
        c->enableNotified_ = true;
        c->OnEnable();
    } else if (!c->enabled_ && c->enableNotified_) {
        c->enableNotified_ = false;
        c->OnDisable();
    }
}

void World::RunStarts() {
    auto& pending = W().pendingStart;
    std::vector<Ref<Component>> later;
    // Start may create objects whose creation steps queue more first-frame steps.
    for (size_t i = 0; i < pending.size(); ++i) {
        Component* c = pending[i].get();
        if (!c || c->started_ || c->destroyRequested_) continue;
        // Stays queued until a later call finds it active and enabled, so Start can come long
        // after Awake.
        if (!c->isActiveAndEnabled()) {
            later.push_back(pending[i]);
            continue;
        }
        c->started_ = true;
        c->Start();
    }
    pending = std::move(later);
}

void World::RunUpdates() {
    auto& list = W().updateList;
    // Fixed up front: components awoken during the pass sit at n or beyond and wait for the next
    // one. Entries blanked meanwhile read as null.
    const size_t n = list.size();
    for (size_t i = 0; i < n; ++i) {
        Component* c = list[i];
        if (c && c->started_ && c->isActiveAndEnabled()) c->Update();
    }
}

void World::RunLateUpdates() {
    auto& list = W().updateList;
    const size_t n = list.size();
    for (size_t i = 0; i < n; ++i) {
        Component* c = list[i];
        if (c && c->started_ && c->isActiveAndEnabled()) c->LateUpdate();
    }
}

void World::QueueDestroy(GameObject* g) {
    if (!g || g->destroyRequested_) return;
    g->destroyRequested_ = true;
    W().destroyObjects.emplace_back(g);
}

void World::QueueDestroy(Component* c) {
    if (!c || c->destroyRequested_) return;
    if (dynamic_cast<RectTransform*>(c)) {
        Log::Error("A transform cannot be removed from its object", c->gameObject());
        return;
    }
    c->destroyRequested_ = true;
    W().destroyComponents.emplace_back(c);
}

// Tears down the object's own components first, then each child in turn. The walk itself deletes
// nothing; DestroyImmediate does that afterwards.
void World::NotifyDestroy(GameObject* g) {
    g->destroyRequested_ = true;
    std::vector<Ref<Component>> comps;
    for (const auto& c : g->components()) comps.emplace_back(c.get());
    for (auto& ref : comps)
        if (Component* c = ref.get()) TearDown(c);
    std::vector<Ref<GameObject>> kids;
    for (const auto& k : g->children()) kids.emplace_back(k.get());
    for (auto& k : kids)
        if (k) NotifyDestroy(k.get());
}

void World::DestroyImmediate(GameObject* g) {
    if (!g) return;
    Ref<GameObject> ref(g);
    NotifyDestroy(g);
    // A hook may already have destroyed the object, and g would then dangle.
    if (!ref) return;
    auto& siblings = g->SiblingList();
    auto it = std::find_if(siblings.begin(), siblings.end(), [&](const auto& p) { return p.get() == g; });
    if (it == siblings.end()) return;
    // Ownership leaves the list before the delete, so destructors do not run in the middle of the
    // erase.
    std::unique_ptr<GameObject> owned = std::move(*it);
    siblings.erase(it);
    owned.reset();
}

void World::TearDown(Component* c) {
    RoutineScheduler::StopAll(c);
    if (c->enableNotified_) {
        c->enableNotified_ = false;
        c->OnDisable();
    }
    if (c->awoken_) c->OnDestroy();
    Unregister(c->updateSlot_);
}

void World::RemoveComponentNow(Component* c) {
    TearDown(c);
    auto& list = c->gameObject()->components_;
    auto it = std::find_if(list.begin(), list.end(), [&](const auto& p) { return p.get() == c; });
    if (it != list.end()) {
        std::unique_ptr<Component> owned = std::move(*it);
        list.erase(it);
    }
}

void World::FlushDestroyed() {
    // Destruction may queue more destruction; keep going until the queues are empty.
    constexpr int kRounds = 16;
    for (int round = 0; round < kRounds; ++round) {
        // Moved out first, because the hooks run below may queue more; those land in the emptied
        // queues and wait for the next round.
        auto comps = std::move(W().destroyComponents);
        W().destroyComponents.clear();
        auto objs = std::move(W().destroyObjects);
        W().destroyObjects.clear();
        if (comps.empty() && objs.empty()) break;
        for (auto& ref : comps)
            if (Component* c = ref.get()) RemoveComponentNow(c);
        for (auto& ref : objs)
            if (GameObject* g = ref.get()) DestroyImmediate(g);
    }
    // What is still queued waits for the next frame's end, so a chain of teardowns that keeps
    // destroying more cannot hold the frame for ever.
    if (!W().destroyComponents.empty() || !W().destroyObjects.empty())
        Log::Warning("Destruction still queued after " + std::to_string(kRounds) +
                     " rounds; the rest follows at the end of the next frame");
    if (W().updateListHasHoles) {
        auto& list = W().updateList;
        list.erase(std::remove(list.begin(), list.end(), nullptr), list.end());
        // In [a, null, c], c moves from slot 2 to 1 and its updateSlot_ must follow, or a later
        // Unregister would blank the wrong entry.
        for (size_t i = 0; i < list.size(); ++i) list[i]->updateSlot_ = static_cast<int>(i);
        W().updateListHasHoles = false;
    }
}

int World::UpdateListSize() { return static_cast<int>(W().updateList.size()); }

std::unique_ptr<OwnedState> SceneStates::NewWorld() { return slot.Fill(); }

}  // namespace Engine
