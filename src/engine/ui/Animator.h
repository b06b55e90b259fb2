#pragma once
#include <map>
#include <string>
#include <vector>

#include "engine/scene/AnimationClip.h"
#include "engine/scene/Component.h"

namespace Engine {

// A small state machine of code-defined animations on the object's rectangle. States play a
// clip; a clip that does not loop moves on to its `next` state when it ends (the default state
// when none is given). Transitions fire on a trigger (consumed when it fires) or while a bool
// has a value; a transition from "*" applies in every state. The pose is laid over the
// rectangle for drawing only: it is applied after the frame's layout and taken off again when
// the next frame begins, so game code always reads and writes the rectangle's own values.
class Animator : public Component {
public:
    static constexpr const char* kAnyState = "*";

    Animator();
    ~Animator() override;

    float speed = 1.f;

    void AddState(const std::string& name, AnimationClip clip, const std::string& next = "");
    // The state the animator starts in (the first added, unless set).
    void SetDefaultState(const std::string& name);
    void AddTriggerTransition(const std::string& from, const std::string& trigger, const std::string& to);
    void AddBoolTransition(const std::string& from, const std::string& param, bool value, const std::string& to);

    void SetTrigger(const std::string& name);
    void ResetTrigger(const std::string& name);
    bool IsTriggerSet(const std::string& name) const;
    void SetBool(const std::string& name, bool value);
    bool GetBool(const std::string& name) const;

    const std::string& currentState() const { return current_; }
    float stateTime() const { return time_; }
    // Runs transitions and advances the clip by `dt` seconds (the frame does it).
    void Advance(float dt);
    AnimationPose CurrentPose() const;

    // The frame's two steps for every animator.
    static void ApplyAll();
    static void RestoreAll();

    void OnEnable() override;
    void OnDisable() override;

private:
    struct State {
        AnimationClip clip;
        std::string next;
    };
    struct Transition {
        std::string from, to, param;
        bool isTrigger = true;
        bool value = true;
    };
    void Enter(const std::string& state);
    bool RunTransitions();
    void ApplyPose();
    void RestorePose();

    std::map<std::string, State> states_;
    std::vector<Transition> transitions_;
    std::map<std::string, bool> triggers_;
    std::map<std::string, bool> bools_;
    std::string default_;
    std::string current_;
    float time_ = 0;

    bool applied_ = false;
    Vector2 basePosition_, appliedPosition_;
    float baseRotation_ = 0, appliedRotation_ = 0;
    Vector3 baseScale_, appliedScale_;
};

}  // namespace Engine
