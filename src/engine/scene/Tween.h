#pragma once
#include <cstdint>
#include <functional>
#include <memory>

#include "engine/base/Easing.h"
#include "engine/base/Math.h"
#include "engine/base/Ref.h"

namespace Engine {

class GameObject;

enum class LoopType { Restart, PingPong };

struct TweenState;

// A weak handle to a started tween, as RoutineHandle is to a routine. It configures the tween
// while it runs and reads as ended once it has ended; a handle that outlives its tween changes
// nothing, whatever tween runs next. Configure a new tween right after creating it: it is
// first advanced in a later frame's tween step.
class TweenHandle {
public:
    TweenHandle() = default;
    explicit TweenHandle(std::weak_ptr<TweenState> state) : state_(std::move(state)) {}

    TweenHandle& SetEase(Ease ease);
    TweenHandle& SetDelay(float seconds);
    // `count` plays in all (-1 for ever); ping-pong plays every second one backwards.
    TweenHandle& SetLoops(int count, LoopType type = LoopType::Restart);
    TweenHandle& OnComplete(std::function<void()> action);
    TweenHandle& OnStep(std::function<void(float)> action);

    // What the tween was set to; the defaults once it has ended.
    float duration() const;
    float delay() const;
    Ease ease() const;
    bool IsRunning() const;
    // Ends the tween where it is, without its completion action.
    void Kill();

private:
    std::weak_ptr<TweenState> state_;
};

// The tween engine. Tweens belong to an object: they end with it, and Stop ends all of them.
class Tweens {
public:
    static constexpr float kDefaultTime = 1.f;

    static TweenHandle Move(GameObject* g, Vector3 worldTarget, float time = kDefaultTime);
    static TweenHandle MoveLocal(GameObject* g, Vector3 localTarget, float time = kDefaultTime);
    static TweenHandle MoveLocalX(GameObject* g, float x, float time = kDefaultTime);
    // A move by `delta` in local space, from wherever the object is when the tween begins.
    static TweenHandle MoveBy(GameObject* g, Vector3 delta, float time = kDefaultTime);
    static TweenHandle ScaleTo(GameObject* g, Vector3 target, float time = kDefaultTime);
    // A plain value from `from` to `to`, delivered to `onValue` every step.
    static TweenHandle Value(GameObject* owner, float from, float to, float time, std::function<void(float)> onValue);
    // Any property: `begin` captures start values when the delay is over, `apply` gets the eased
    // progress (0 to 1, beyond for overshooting curves).
    static TweenHandle Custom(GameObject* owner, float time, std::function<void()> begin,
                              std::function<void(float)> apply);

    // Ends every running tween of the object where it is.
    static void Stop(GameObject* g);
    static bool IsTweening(GameObject* g);
    static int Count();

    static void Step(float deltaTime);
};

}  // namespace Engine
