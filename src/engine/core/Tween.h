#pragma once
#include <cstdint>
#include <functional>

#include "engine/base/Easing.h"
#include "engine/base/Math.h"
#include "engine/base/Ref.h"

namespace Engine {

class GameObject;

enum class LoopType { Restart, PingPong };

// One running tween. Configure it right after creation (the reference stays valid until the
// tween ends, which happens during a later frame's tween step at the earliest).
class Tween {
public:
    Tween& SetEase(Ease ease) { ease_ = ease; return *this; }
    Tween& SetDelay(float seconds) { delay_ = seconds; return *this; }
    // `count` plays in all (-1 for ever); ping-pong plays every second one backwards.
    Tween& SetLoops(int count, LoopType type = LoopType::Restart) { loops_ = count; loopType_ = type; return *this; }
    Tween& OnComplete(std::function<void()> action) { onComplete_ = std::move(action); return *this; }
    Tween& OnStep(std::function<void(float)> action) { onStep_ = std::move(action); return *this; }

    uint64_t id() const { return id_; }
    float duration() const { return duration_; }
    float delay() const { return delay_; }
    Ease ease() const { return ease_; }
    bool IsRunning() const { return !killed_ && !completed_; }
    GameObject* owner() const { return owner_.get(); }
    // Ends the tween where it is, without its completion action.
    void Kill() { killed_ = true; }

private:
    friend class Tweens;
    uint64_t id_ = 0;
    Ref<GameObject> owner_;
    std::function<void()> begin_;
    std::function<void(float)> apply_;
    std::function<void()> onComplete_;
    std::function<void(float)> onStep_;
    float duration_ = 1;
    float delay_ = 0;
    double elapsed_ = 0;
    Ease ease_ = Ease::OutExpo;
    int loops_ = 1;
    LoopType loopType_ = LoopType::Restart;
    bool begun_ = false;
    bool killed_ = false;
    bool completed_ = false;
    bool fresh_ = false;  // made during this frame's tween step; first advanced next frame
};

// The tween engine. Tweens belong to an object: they end with it, and Stop ends all of them.
class Tweens {
public:
    static constexpr float kDefaultTime = 1.f;

    static Tween& Move(GameObject* g, Vector3 worldTarget, float time = kDefaultTime);
    static Tween& MoveLocal(GameObject* g, Vector3 localTarget, float time = kDefaultTime);
    static Tween& MoveLocalX(GameObject* g, float x, float time = kDefaultTime);
    // A move by `delta` in local space, from wherever the object is when the tween begins.
    static Tween& MoveBy(GameObject* g, Vector3 delta, float time = kDefaultTime);
    static Tween& ScaleTo(GameObject* g, Vector3 target, float time = kDefaultTime);
    // A plain value from `from` to `to`, delivered to `onValue` every step.
    static Tween& Value(GameObject* owner, float from, float to, float time, std::function<void(float)> onValue);
    // Any property: `begin` captures start values when the delay is over, `apply` gets the eased
    // progress (0 to 1, beyond for overshooting curves).
    static Tween& Custom(GameObject* owner, float time, std::function<void()> begin, std::function<void(float)> apply);

    // Ends every running tween of the object where it is.
    static void Stop(GameObject* g);
    static bool IsTweening(GameObject* g);
    static int Count();

    static void Step(float deltaTime);
    static void Clear();
};

}  // namespace Engine
