/*
 * Plays clip poses on a rectangle and takes them off again. Enabled animators sit in a registry;
 * ApplyAll advances each active one by the frame time and then lays its pose over the rectangle,
 * and RestoreAll undoes that. The two must alternate: a second ApplyPose without a restore would
 * take posed values as the base, and the offsets would pile up. Every change of state goes through
 * Enter, which restarts the clock.
 */
#include "engine/ui/Animator.h"

#include "engine/base/Log.h"
#include "engine/base/StateSlot.h"
#include "engine/base/Time.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/RectTransform.h"
#include "engine/ui/UiStates.h"
#include "engine/ui/UiSystems.h"

namespace Engine {
namespace {
StateSlot<ComponentRegistry<Animator>> slot{"Animator"};

ComponentRegistry<Animator>& Live() { return slot.Get(); }
}  // namespace

std::unique_ptr<OwnedState> UiStates::NewAnimators() { return slot.Fill(); }

Animator::Animator() {
    wantsUpdate = false;
    UiSystems::MarkUsed();
}

Animator::~Animator() { Live().Remove(this); }

void Animator::AddState(const std::string& name, AnimationClip clip, const std::string& next) {
    states_[name] = {std::move(clip), next};
    if (default_.empty()) default_ = name;
    if (current_.empty()) Enter(name);
}

// An unknown name is still stored, but Enter warns and keeps the current state, so add the state
// first. Once time_ has left zero, the running state plays on.
void Animator::SetDefaultState(const std::string& name) {
    default_ = name;
    if (time_ == 0) Enter(name);
}

void Animator::AddTriggerTransition(const std::string& from, const std::string& trigger, const std::string& to) {
    transitions_.push_back({from, to, trigger, true, true});
}

void Animator::AddBoolTransition(const std::string& from, const std::string& param, bool value, const std::string& to) {
    transitions_.push_back({from, to, param, false, value});
}

void Animator::SetTrigger(const std::string& name) { triggers_[name] = true; }
void Animator::ResetTrigger(const std::string& name) { triggers_[name] = false; }

bool Animator::IsTriggerSet(const std::string& name) const {
    auto it = triggers_.find(name);
    return it != triggers_.end() && it->second;
}

void Animator::SetBool(const std::string& name, bool value) { bools_[name] = value; }

// A bool that was not set reads as false, so a transition waiting for false can fire without any
// SetBool.
bool Animator::GetBool(const std::string& name) const {
    auto it = bools_.find(name);
    return it != bools_.end() && it->second;
}

void Animator::Enter(const std::string& state) {
    if (!states_.count(state)) {
        Log::Warning("Animator has no state named " + state, gameObject());
        return;
    }
    current_ = state;
    time_ = 0;
}

// Takes the first match in the order added and stops there, so one call enters at most one state.
bool Animator::RunTransitions() {
    for (const Transition& t : transitions_) {
        if (t.from != kAnyState && t.from != current_) continue;
        if (t.isTrigger) {
            if (!IsTriggerSet(t.param)) continue;
            triggers_[t.param] = false;
        } else {
            // Without the second test, a transition from any state would re-enter its target on
            // each call and hold its clip at the start. Triggers skip that test and can restart
            // the current state.
            if (GetBool(t.param) != t.value || current_ == t.to) continue;
        }
        Enter(t.to);
        return true;
    }
    return false;
}

void Animator::Advance(float dt) {
    RunTransitions();
    auto it = states_.find(current_);
    if (it == states_.end()) return;
    time_ += dt * speed;
    const AnimationClip& clip = it->second.clip;
    if (!clip.loop && time_ >= clip.duration) {
        // Time past the end is dropped: a 0.5 s clip at 0.48 with a step of 0.05 reaches 0.53, and
        // the next state starts at 0, not 0.03.
        const std::string next = it->second.next.empty() ? default_ : it->second.next;
        Enter(next);
        RunTransitions();  // a bool may already ask for another state
    }
}

AnimationPose Animator::CurrentPose() const {
    auto it = states_.find(current_);
    return it == states_.end() ? AnimationPose{} : it->second.clip.Sample(time_);
}

void Animator::ApplyPose() {
    RectTransform* t = transform();
    const AnimationPose p = CurrentPose();
    basePosition_ = t->anchoredPosition;
    baseRotation_ = t->localEulerAngles.z;
    baseScale_ = t->localScale;
    appliedPosition_ = basePosition_ + p.position;
    appliedRotation_ = baseRotation_ + p.rotation;
    // Scale multiplies where position and rotation add: a base of 2 under a pose of 1.5 shows as
    // 3.
    appliedScale_ = {baseScale_.x * p.scale.x, baseScale_.y * p.scale.y, baseScale_.z};
    t->anchoredPosition = appliedPosition_;
    t->localEulerAngles.z = appliedRotation_;
    t->localScale = appliedScale_;
    applied_ = true;
}

// Puts back each value the pose changed, unless something else set it since.
void Animator::RestorePose() {
    if (!applied_) return;
    applied_ = false;
    RectTransform* t = transform();
    if (!t) return;
    if (t->anchoredPosition == appliedPosition_) t->anchoredPosition = basePosition_;
    if (t->localEulerAngles.z == appliedRotation_) t->localEulerAngles.z = baseRotation_;
    if (t->localScale == appliedScale_) t->localScale = baseScale_;
}

void Animator::ApplyAll() {
    const float dt = Time::deltaTime();
    for (Animator* a : Live().Snapshot()) {
        if (!a->isActiveAndEnabled()) continue;
        a->Advance(dt);
        a->ApplyPose();
    }
}

void Animator::RestoreAll() {
    for (Animator* a : Live().Snapshot()) a->RestorePose();
}

void Animator::OnEnable() { Live().Add(this); }

void Animator::OnDisable() {
    // Needed here because RestoreAll no longer reaches this animator once it has left the
    // registry, and the pose would stay on.
    RestorePose();
    Live().Remove(this);
}

}  // namespace Engine
