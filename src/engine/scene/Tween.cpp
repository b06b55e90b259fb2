/*
 * Animates positions, scales and plain values over time. Makers such as Move pair a `begin` that
 * records the start with an `apply` that writes the value for a progress p, and Custom puts both
 * into a TweenState in one shared list. Step walks that list each frame, lets Advance turn elapsed
 * time into eased progress, and erases ended tweens afterwards. Killing a tween only marks it, so
 * callbacks may stop or add tweens during the walk.
 */
#include "engine/scene/Tween.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <vector>

#include "engine/base/StateSlot.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/RectTransform.h"
#include "engine/scene/SceneStates.h"

namespace Engine {

// One running tween, owned by the tween list; handles only watch it.
struct TweenState {
    // Once this reads empty, Step kills the tween without calling onComplete.
    Ref<GameObject> owner;
    // Runs once, when the delay is over, so a tween starts from where the object is then and not
    // from where it was when the tween was made.
    std::function<void()> begin;
    std::function<void(float)> apply;
    std::function<void()> onComplete;
    std::function<void(float)> onStep;
    float duration = 1;
    float delay = 0;
    // Seconds stepped so far, the delay included.
    double elapsed = 0;
    Ease ease = Ease::OutExpo;
    // A negative count repeats without end; 0 plays once, like 1.
    int loops = 1;
    LoopType loopType = LoopType::Restart;
    bool begun = false;
    bool killed = false;
    bool completed = false;
    bool fresh = false;  // made during this frame's tween step; first advanced next frame

    bool running() const { return !killed && !completed; }
};

namespace {

struct TweenData {
    std::vector<std::shared_ptr<TweenState>> tweens;
    bool stepping = false;
};

StateSlot<TweenData> slot{"Tweens"};

TweenData& T() { return slot.Get(); }

}  // namespace

TweenHandle& TweenHandle::SetEase(Ease ease) {
    if (auto s = state_.lock()) s->ease = ease;
    return *this;
}

TweenHandle& TweenHandle::SetDelay(float seconds) {
    if (auto s = state_.lock()) s->delay = seconds;
    return *this;
}

TweenHandle& TweenHandle::SetLoops(int count, LoopType type) {
    if (auto s = state_.lock()) {
        s->loops = count;
        s->loopType = type;
    }
    return *this;
}

TweenHandle& TweenHandle::OnComplete(std::function<void()> action) {
    if (auto s = state_.lock()) s->onComplete = std::move(action);
    return *this;
}

TweenHandle& TweenHandle::OnStep(std::function<void(float)> action) {
    if (auto s = state_.lock()) s->onStep = std::move(action);
    return *this;
}

// A handle whose tween is gone reports the default of a new TweenState, here 1; delay() and ease()
// do the same.
float TweenHandle::duration() const {
    auto s = state_.lock();
    return s ? s->duration : TweenState{}.duration;
}

float TweenHandle::delay() const {
    auto s = state_.lock();
    return s ? s->delay : TweenState{}.delay;
}

Ease TweenHandle::ease() const {
    auto s = state_.lock();
    return s ? s->ease : TweenState{}.ease;
}

bool TweenHandle::IsRunning() const {
    auto s = state_.lock();
    return s && s->running();
}

void TweenHandle::Kill() {
    if (auto s = state_.lock()) s->killed = true;
}

TweenHandle Tweens::Custom(GameObject* owner, float time, std::function<void()> begin,
                           std::function<void(float)> apply) {
    auto t = std::make_shared<TweenState>();
    t->owner = Ref<GameObject>(owner);
    t->duration = time;
    t->begin = std::move(begin);
    t->apply = std::move(apply);
    // A tween made by another tween's callback is marked, so it is not advanced in the step that
    // made it.
    t->fresh = T().stepping;
    T().tweens.push_back(t);
    return TweenHandle(t);
}

// Both closures share `start`: begin fills it and apply reads it. From 2 to 10 at p = 0.25 an axis
// gets 2 + 8 * 0.25 = 4.
TweenHandle Tweens::Move(GameObject* g, Vector3 target, float time) {
    auto start = std::make_shared<Vector3>();
    Ref<GameObject> ref(g);
    return Custom(
        g, time,
        [ref, start] {
            if (ref) *start = ref->transform()->position();
        },
        [ref, start, target](float p) {
            if (ref) ref->transform()->SetPosition(*start + (target - *start) * p);
        });
}

TweenHandle Tweens::MoveLocal(GameObject* g, Vector3 target, float time) {
    auto start = std::make_shared<Vector3>();
    Ref<GameObject> ref(g);
    return Custom(
        g, time,
        [ref, start] {
            if (ref) *start = ref->transform()->localPosition();
        },
        [ref, start, target](float p) {
            if (ref) ref->transform()->SetLocalPosition(*start + (target - *start) * p);
        });
}

TweenHandle Tweens::MoveLocalX(GameObject* g, float x, float time) {
    auto start = std::make_shared<float>();
    Ref<GameObject> ref(g);
    return Custom(
        g, time,
        [ref, start] {
            if (ref) *start = ref->transform()->localPosition().x;
        },
        [ref, start, x](float p) {
            if (!ref) return;
            // Read anew each step so that only x is replaced, which leaves y and z free for other
            // changes meanwhile.
            Vector3 lp = ref->transform()->localPosition();
            lp.x = *start + (x - *start) * p;
            ref->transform()->SetLocalPosition(lp);
        });
}

// Each step is computed from the recorded start and not added to the last position, so nothing
// accumulates.
TweenHandle Tweens::MoveBy(GameObject* g, Vector3 delta, float time) {
    auto start = std::make_shared<Vector3>();
    Ref<GameObject> ref(g);
    return Custom(
        g, time,
        [ref, start] {
            if (ref) *start = ref->transform()->localPosition();
        },
        [ref, start, delta](float p) {
            if (ref) ref->transform()->SetLocalPosition(*start + delta * p);
        });
}

TweenHandle Tweens::ScaleTo(GameObject* g, Vector3 target, float time) {
    auto start = std::make_shared<Vector3>();
    Ref<GameObject> ref(g);
    return Custom(
        g, time,
        [ref, start] {
            if (ref) *start = ref->transform()->localScale;
        },
        [ref, start, target](float p) {
            if (ref) ref->transform()->localScale = *start + (target - *start) * p;
        });
}

// Both ends are given, so there is no begin. From 10 to 20 at p = 0.3 passes 13.
TweenHandle Tweens::Value(GameObject* owner, float from, float to, float time, std::function<void(float)> onValue) {
    return Custom(owner, time, nullptr, [from, to, onValue = std::move(onValue)](float p) {
        if (onValue) onValue(from + (to - from) * p);
    });
}

// Entries are marked and not erased, as Step may be looping over the list when a callback calls
// this.
void Tweens::Stop(GameObject* g) {
    for (auto& t : T().tweens)
        if (t->owner.get() == g) t->killed = true;
}

bool Tweens::IsTweening(GameObject* g) {
    // Null is turned away first, since a tween whose owner is gone might compare equal to it.
    if (!g) return false;
    for (auto& t : T().tweens)
        if (t->running() && t->owner.get() == g) return true;
    return false;
}

// Tweens whose owner is gone are left out even before Step has marked them.
int Tweens::Count() {
    int n = 0;
    for (auto& t : T().tweens)
        if (t->running() && t->owner) ++n;
    return n;
}

namespace {
// Applies the tween at `active` seconds after its delay; returns true when it has ended.
bool Advance(double active, float duration, int loops, LoopType type, Ease ease,
             const std::function<void(float)>& apply) {
    // In ping-pong the odd cycles run backwards: fraction 0.25 in cycle 1 becomes 0.75 before
    // easing.
    auto at = [&](double fraction, int cycle) {
        double f = (type == LoopType::PingPong && (cycle % 2) == 1) ? 1 - fraction : fraction;
        apply(Evaluate(ease, static_cast<float>(f)));
    };
    // Avoids dividing by zero by going straight to the end value. With endless loops it never
    // reports an end and applies that value again each step.
    if (duration <= 0) {
        at(1, loops > 0 ? loops - 1 : 0);
        return loops >= 0;
    }
    // Lands exactly on the end of the last cycle. With two ping-pong loops that is cycle 1 at
    // fraction 1, which reverses to 0, the start value.
    if (loops >= 0 && active >= static_cast<double>(duration) * std::max(loops, 1)) {
        at(1, std::max(loops, 1) - 1);
        return true;
    }
    // After 2.5 s of a 1 s tween this is 2.5: cycle 2 at fraction 0.5.
    double cycles = active / duration;
    int cycle = static_cast<int>(std::floor(cycles));
    at(cycles - cycle, cycle);
    return false;
}
}  // namespace

void Tweens::Step(float dt) {
    auto& list = T().tweens;
    T().stepping = true;
    // Fixed before the loop, so tweens added by callbacks are not visited in this step.
    const size_t n = list.size();
    for (size_t i = 0; i < n; ++i) {
        // Adding tweens may move the list's shared pointers but not the state they own, so this
        // pointer outlasts such growth.
        TweenState* t = list[i].get();
        if (!t->running() || t->fresh) continue;
        if (!t->owner) {
            t->killed = true;
            continue;
        }
        t->elapsed += dt;
        // The small tolerance lets summed frame times reach the delay on the expected frame
        // despite rounding.
        if (t->elapsed + 1e-9 < t->delay) continue;
        if (!t->begun) {
            t->begun = true;
            if (t->begin) t->begin();
        }
        // Time beyond the delay counts at once: 0.05 s elapsed with a 0.03 s delay gives 0.02. The
        // floor of 0 covers the tolerance above.
        double active = std::max(0.0, t->elapsed - t->delay);
        // Guard float drift so a 0.5 s tween at 1/60 s steps ends on its 30th step.
        if (std::fabs(active - t->duration * std::max(t->loops, 1)) < 1e-6 && t->loops >= 0)
            active = t->duration * std::max(t->loops, 1);
        bool ended = Advance(active, t->duration, t->loops, t->loopType, t->ease, t->apply);
        if (!t->running()) continue;  // stopped by its own apply
        // Receives seconds since the delay across all loops, not progress, and may exceed the
        // total length on the last step.
        if (t->onStep) t->onStep(static_cast<float>(active));
        if (ended) {
            // Set before the callback, so the tween no longer counts as running inside onComplete.
            t->completed = true;
            if (t->onComplete) {
                auto action = t->onComplete;  // the list may grow while it runs
                action();
            }
        }
    }
    T().stepping = false;
    // Erased only after the loop, because removing entries inside it would shift the indexes.
    list.erase(std::remove_if(list.begin(), list.end(), [](const auto& p) { return !p->running(); }), list.end());
    for (auto& t : list) t->fresh = false;
}

std::unique_ptr<OwnedState> SceneStates::NewTweens() { return slot.Fill(); }

// Frees the tweens without running their onComplete.
void SceneStates::DropTweens() { T().tweens.clear(); }

}  // namespace Engine
