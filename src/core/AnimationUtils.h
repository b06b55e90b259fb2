#pragma once
#include <cstdint>

#include "engine/base/Math.h"
#include "engine/scene/GameObject.h"

namespace TuvoCore {

// Ready-made UI animations. Each puts the object into its start state at once and hands the
// motion to the tween engine; none waits or reports completion.
class AnimationUtils {
public:
    // A component that takes part in value-driven animations; the tween runs on this object.
    class IAnimateable {
    public:
        virtual ~IAnimateable() = default;
        virtual Engine::GameObject* GetAnimatedObject() = 0;
    };
    class IFillable : public virtual IAnimateable {
    public:
        virtual void OnUpdateFillAmount(float value) = 0;
    };
    class IGroupFadable : public virtual IAnimateable {
    public:
        virtual void OnUpdateCanvasGroupFade(float value) = 0;
    };

    static void AnimateFade(Engine::GameObject* obj, float startFrom, float to, float delay, float time);
    static void AnimateFade(IGroupFadable* groupFadable, float startFrom, float to, float delay, float time);
    static void AnimateFadeUp(Engine::GameObject* obj, float delay, float startFrom, float offsetY, float time,
                              float to);
    static void AnimateFadeUp(Engine::GameObject* obj, Engine::Vector3 endPos, bool islocal, float delay,
                              float startFrom, float time, float to);
    static void AnimateFadeUp(IGroupFadable* groupFadable, float delay, float startFrom, float offsetY, float time,
                              float to);
    static void AnimatePopOut(Engine::GameObject* obj, float delay, float time, float startFrom, float to);
    static void AnimatePopIn(Engine::GameObject* obj, float delay, float time, float startFrom, float to);
    static void AnimateBounceIn(Engine::GameObject* obj, float startFrom, float time, float to);
    static void AnimateMoveTo(Engine::GameObject* obj, Engine::Vector3 pos, float time);
    static void AnimateMoveToLocal(Engine::GameObject* obj, Engine::Vector3 position, float time);
    static void AnimateQuartOut(Engine::GameObject* obj, float goTo, float time, float from);
    static void AnimateFillAmount(IFillable* fillable, float from, float to, float delay);
    static void StopAnimations(Engine::GameObject* obj);
    // Leans left, swings `shakes` times between -shakeSize and +shakeSize, comes back; runs on
    // the object's first behaviour, which it must carry.
    static void AnimateShake(Engine::GameObject* gObj, int32_t shakes, float shakeSize);

private:
    static void SetAlpha(Engine::GameObject* obj, float alpha);
    static void TweenAlpha(Engine::GameObject* obj, float to, float delay, float time);
    static Engine::Vector3 DropBy(Engine::GameObject* obj, float offsetY);
};

}  // namespace TuvoCore
