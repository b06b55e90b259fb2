/*
 * Creates the tweens and advances them frame by frame. Each kind is built on Custom from two
 * closures, one that captures a start value and one that writes the property for a given progress.
 * Step ages every tween, runs the first closure once its delay is over, and lets Advance turn the
 * time into eased progress for the second. Stopping or completing a tween only sets a flag; Step
 * erases flagged ones after its loop, so its indices hold while callbacks run.
 */
#include "engine/core/Tween.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"

namespace Engine {
namespace {

struct TweenData {
    // Held by pointer, so the reference Custom returns survives the growth of the vector.
    std::vector<std::unique_ptr<Tween>> tweens;
    uint64_t nextId = 1;
    bool stepping = false;
};

TweenData& T() {
    static TweenData d;
    return d;
}

}  // namespace

Tween& Tweens::Custom(GameObject* owner, float time, std::function<void()> begin, std::function<void(float)> apply) {
    auto t = std::make_unique<Tween>();
    t->id_ = T().nextId++;
    t->owner_ = Ref<GameObject>(owner);
    t->duration_ = time;
    t->begin_ = std::move(begin);
    t->apply_ = std::move(apply);
    // Set when a callback creates the tween during Step, which clears it again at its end.
    t->fresh_ = T().stepping;
    T().tweens.push_back(std::move(t));
    return *T().tweens.back();
}

Tween& Tweens::Move(GameObject* g, Vector3 target, float time) {
    // Shared because the two closures are separate objects: the first writes the start value, the
    // second reads it.
    auto start = std::make_shared<Vector3>();
    Ref<GameObject> ref(g);
    return Custom(
        g, time, [ref, start] { if (ref) *start = ref->transform()->position(); },
        [ref, start, target](float p) {
            if (ref) ref->transform()->SetPosition(*start + (target - *start) * p);
        });
}

Tween& Tweens::MoveLocal(GameObject* g, Vector3 target, float time) {
    auto start = std::make_shared<Vector3>();
    Ref<GameObject> ref(g);
    return Custom(
        g, time, [ref, start] { if (ref) *start = ref->transform()->localPosition(); },
        [ref, start, target](float p) {
            if (ref) ref->transform()->SetLocalPosition(*start + (target - *start) * p);
        });
}

Tween& Tweens::MoveLocalX(GameObject* g, float x, float time) {
    auto start = std::make_shared<float>();
    Ref<GameObject> ref(g);
    return Custom(
        g, time, [ref, start] { if (ref) *start = ref->transform()->localPosition().x; },
        [ref, start, x](float p) {
            if (!ref) return;
            // Reads the position anew each step and replaces only x, so y and z stay free for
            // other code to move.
            Vector3 lp = ref->transform()->localPosition();
            lp.x = *start + (x - *start) * p;
            ref->transform()->SetLocalPosition(lp);
        });
}

Tween& Tweens::MoveBy(GameObject* g, Vector3 delta, float time) {
    auto start = std::make_shared<Vector3>();
    Ref<GameObject> ref(g);
    return Custom(
        g, time, [ref, start] { if (ref) *start = ref->transform()->localPosition(); },
        [ref, start, delta](float p) {
            if (ref) ref->transform()->SetLocalPosition(*start + delta * p);
        });
}

Tween& Tweens::ScaleTo(GameObject* g, Vector3 target, float time) {
    auto start = std::make_shared<Vector3>();
    Ref<GameObject> ref(g);
    return Custom(
        g, time, [ref, start] { if (ref) *start = ref->transform()->localScale; },
        [ref, start, target](float p) {
            if (ref) ref->transform()->localScale = *start + (target - *start) * p;
        });
}

Tween& Tweens::Value(GameObject* owner, float from, float to, float time, std::function<void(float)> onValue) {
    return Custom(owner, time, nullptr, [from, to, onValue = std::move(onValue)](float p) {
        if (onValue) onValue(from + (to - from) * p);
    });
}

void Tweens::Stop(GameObject* g) {
    // A null g matches the tweens whose owner is gone.
    for (auto& t : T().tweens)
        if (t->owner_.get() == g) t->killed_ = true;
}

bool Tweens::IsTweening(GameObject* g) {
    // Without this, null would match running tweens whose owner has been destroyed.
    if (!g) return false;
    for (auto& t : T().tweens)
        if (t->IsRunning() && t->owner_.get() == g) return true;
    return false;
}

int Tweens::Count() {
    int n = 0;
    for (auto& t : T().tweens)
        if (t->IsRunning() && t->owner_) ++n;
    return n;
}

namespace {
// Applies the tween at `active` seconds after its delay; returns true when it has ended.
bool Advance(Tween& t, double active, float duration, int loops, LoopType type, Ease ease,
             const std::function<void(float)>& apply) {
    auto at = [&](double fraction, int cycle) {
        // Odd cycles of a ping-pong run mirrored: a quarter into cycle 1 gives 0.75. The mirroring
        // comes before the easing, so the way back retraces the same curve.
        double f = (type == LoopType::PingPong && (cycle % 2) == 1) ? 1 - fraction : fraction;
        apply(Evaluate(ease, static_cast<float>(f)));
    };
    // Avoids dividing by zero below: jumps to the end of the last cycle, which for a ping-pong of
    // 2 is the start value. An endless tween stays alive and is applied again every step.
    if (duration <= 0) {
        at(1, loops > 0 ? loops - 1 : 0);
        return loops >= 0;
    }
    // A loop count of 0 plays once, like 1. Two loops of 0.5 s end at 1.0 s, on cycle 1.
    if (loops >= 0 && active >= static_cast<double>(duration) * std::max(loops, 1)) {
        at(1, std::max(loops, 1) - 1);
        return true;
    }
    // With a duration of 0.5 and 1.2 s active, cycles is 2.4: cycle 2, fraction 0.4.
    double cycles = active / duration;
    int cycle = static_cast<int>(std::floor(cycles));
    at(cycles - cycle, cycle);
    (void)t;
    return false;
}
}  // namespace

void Tweens::Step(float dt) {
    auto& list = T().tweens;
    T().stepping = true;
    // Fixed before the loop, so tweens added by callbacks wait for the next step.
    const size_t n = list.size();
    for (size_t i = 0; i < n; ++i) {
        Tween* t = list[i].get();
        if (!t->IsRunning() || t->fresh_) continue;
        if (!t->owner_) {
            t->killed_ = true;
            continue;
        }
        t->elapsed_ += dt;
        // The small slack keeps rounding in the summed steps from delaying the start by a frame;
        // the max below turns the tiny negative it can leave into 0.
        if (t->elapsed_ + 1e-9 < t->delay_) continue;
        if (!t->begun_) {
            // Happens once per tween, not per loop, so every cycle plays from the same start
            // value.
            t->begun_ = true;
            if (t->begin_) t->begin_();
        }
        double active = std::max(0.0, t->elapsed_ - t->delay_);
        // Guard float drift so a 0.5 s tween at 1/60 s steps ends on its 30th step.
        if (std::fabs(active - t->duration_ * std::max(t->loops_, 1)) < 1e-6 && t->loops_ >= 0)
            active = t->duration_ * std::max(t->loops_, 1);
        bool ended = Advance(*t, active, t->duration_, t->loops_, t->loopType_, t->ease_, t->apply_);
        if (!t->IsRunning()) continue;  // stopped by its own apply
        // The callback gets the seconds since the delay ended, not the progress.
        if (t->onStep_) t->onStep_(static_cast<float>(active));
        if (ended) {
            // Set before the action runs, so IsTweening and Count no longer include this tween
            // when the action asks.
            t->completed_ = true;
            if (t->onComplete_) {
                auto action = t->onComplete_;  // the list may grow while it runs
                action();
            }
        }
    }
    T().stepping = false;
    list.erase(std::remove_if(list.begin(), list.end(), [](const auto& p) { return !p->IsRunning(); }), list.end());
    for (auto& t : list) t->fresh_ = false;
}

void Tweens::Clear() { T().tweens.clear(); }

}  // namespace Engine
