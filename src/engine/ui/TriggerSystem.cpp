/*
 * Finds overlapping collider pairs and reports them to the handlers on both objects. Step rebuilds
 * the contact list from the active colliders, sends exits for pairs missing from the new list,
 * then stays for those still present. Unregister ends a collider's contacts with exit calls, while
 * Forget drops them silently. Handlers may call back into this code, so the shared list is updated
 * before any of them runs.
 */
#include "engine/ui/TriggerSystem.h"

#include <algorithm>
#include <vector>

#include "engine/base/StateSlot.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Collider2D.h"
#include "engine/ui/ITriggerHandler.h"
#include "engine/ui/UiStates.h"

namespace Engine {
namespace {
// The raw pointers serve only to compare identities, which works even when a Ref has become empty;
// calls go through the Refs.
struct Contact {
    Ref<Collider2D> a, b;
    Collider2D* rawA = nullptr;
    Collider2D* rawB = nullptr;
    bool Involves(const Collider2D* c) const { return rawA == c || rawB == c; }
    // A pair matches in either order, since a collider's position in the registry may differ
    // between steps.
    bool Is(const Collider2D* x, const Collider2D* y) const {
        return (rawA == x && rawB == y) || (rawA == y && rawB == x);
    }
};

struct TriggerData {
    ComponentRegistry<Collider2D> colliders;
    std::vector<Contact> contacts;
};

StateSlot<TriggerData> slot{"TriggerSystem"};

TriggerData& T() { return slot.Get(); }

// Every trigger handler of the object hears it, as trigger messages go to the whole object.
template <typename F>
void Tell(Collider2D* self, F&& call) {
    if (!self || !self->gameObject()) return;
    // Works on a copy of the component list, because a handler may add or remove components while
    // it is being walked.
    std::vector<Ref<Component>> comps;
    for (const auto& c : self->gameObject()->components()) comps.emplace_back(c.get());
    for (auto& ref : comps)
        if (auto* handler = dynamic_cast<ITriggerHandler*>(ref.get())) call(handler);
}

// Both ends are tested again before each call, as an earlier handler may have destroyed either
// collider.
void Exit(const Contact& contact) {
    Ref<Collider2D> a = contact.a, b = contact.b;
    if (a && b)
        Tell(a.get(), [&](ITriggerHandler* c) {
            if (b) c->OnTriggerExit2D(b.get());
        });
    if (a && b)
        Tell(b.get(), [&](ITriggerHandler* c) {
            if (a) c->OnTriggerExit2D(a.get());
        });
}

void Stay(const Contact& contact) {
    Ref<Collider2D> a = contact.a, b = contact.b;
    if (a && b)
        Tell(a.get(), [&](ITriggerHandler* c) {
            if (b) c->OnTriggerStay2D(b.get());
        });
    if (a && b)
        Tell(b.get(), [&](ITriggerHandler* c) {
            if (a) c->OnTriggerStay2D(a.get());
        });
}

bool Touching(Collider2D* a, Collider2D* b) {
    if (!a->isTrigger && !b->isTrigger) return false;
    return a->WorldBounds().Overlaps(b->WorldBounds());
}
}  // namespace

std::unique_ptr<OwnedState> UiStates::NewTriggers() { return slot.Fill(); }

void TriggerSystem::Register(Collider2D* c) { T().colliders.Add(c); }

void TriggerSystem::Unregister(Collider2D* c) {
    T().colliders.Remove(c);
    std::vector<Contact> ended;
    auto& list = T().contacts;
    for (auto it = list.begin(); it != list.end();) {
        if (it->Involves(c)) {
            ended.push_back(*it);
            it = list.erase(it);
        } else {
            ++it;
        }
    }
    // The contacts have already left the list, so a handler that unregisters the same collider
    // again does not cause a second exit.
    for (const Contact& e : ended) Exit(e);
}

void TriggerSystem::Forget(Collider2D* c) {
    T().colliders.Remove(c);
    auto& list = T().contacts;
    list.erase(std::remove_if(list.begin(), list.end(), [c](const Contact& k) { return k.Involves(c); }), list.end());
}

void TriggerSystem::Step() {
    std::vector<Collider2D*> live;
    for (Collider2D* c : T().colliders.items())
        if (c->isActiveAndEnabled()) live.push_back(c);
    std::vector<Contact> now;
    // Tests each pair once, n(n-1)/2 in all: 40 active colliders mean 780 tests per step.
    for (size_t i = 0; i < live.size(); ++i)
        for (size_t j = i + 1; j < live.size(); ++j)
            if (Touching(live[i], live[j])) now.push_back({live[i], live[j], live[i], live[j]});
    std::vector<Contact> ended;
    for (const Contact& old : T().contacts) {
        const bool still =
            std::any_of(now.begin(), now.end(), [&](const Contact& n) { return n.Is(old.rawA, old.rawB); });
        if (!still) ended.push_back(old);
    }
    // Stored before the exit calls, so that an Unregister made by a handler edits the new list and
    // its effect is kept.
    T().contacts = now;
    for (const Contact& e : ended) Exit(e);
    // Callbacks may end contacts (deactivating an object); those are gone from the list then.
    for (const Contact& c : now) {
        // The loop runs over the local copy and looks each pair up in the live list, which
        // handlers may shrink meanwhile.
        const auto& list = T().contacts;
        const bool present =
            std::any_of(list.begin(), list.end(), [&](const Contact& k) { return k.Is(c.rawA, c.rawB); });
        if (present) Stay(c);
    }
}

int TriggerSystem::ContactCount() { return static_cast<int>(T().contacts.size()); }

}  // namespace Engine
