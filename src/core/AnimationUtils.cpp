/*
 * Plays fades, moves, scale pops, fills and shakes on UI objects by writing a start value where
 * one is given and then starting tweens on the object. Plain objects fade through the alpha of
 * their Graphic, while components that implement the fade or fill interface receive each tweened
 * value through a callback. Only the shake needs a coroutine, because its moves have to follow one
 * another in time.
 */
#include "core/AnimationUtils.h"

#include <cmath>

#include "engine/base/Log.h"
#include "engine/scene/Routine.h"
#include "engine/scene/Tween.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/GraphicTweens.h"

namespace TuvoCore {

using Engine::Ease;
using Engine::Tweens;
using Engine::Vector3;

namespace {
constexpr float kLeanTime = 0.03f;
// One swing covers twice the distance of the lean in twice the time, so the average speed stays
// the same throughout the shake.
constexpr float kSwingTime = 0.06f;

// Every component of the object that answers the call gets each value, as a message would.
template <typename Interface, typename Call>
void Deliver(const Engine::Ref<Engine::GameObject>& target, Call call) {
    // The tween may outlive the object, so the reference is resolved again for each value, and
    // nothing is delivered once the object is gone.
    if (Engine::GameObject* g = target.get())
        for (Interface* receiver : g->GetComponents<Interface>()) call(receiver);
}

// With 4 shakes of size 10, x goes to -10 in 0.03 s, swings between -10 and +10 for 4 * 0.06 =
// 0.24 s, then returns in 0.03 s, about 0.3 s in all. The target is taken by value because the
// coroutine keeps running after the caller has returned.
Engine::Routine Shake(Engine::Ref<Engine::GameObject> target, int32_t shakes, float shakeSize) {
    Vector3 start = target->transform()->localPosition();
    Tweens::MoveLocal(target.get(), start + Vector3{-shakeSize, 0, 0}, kLeanTime).SetEase(Ease::InOutSine);
    co_await Engine::Seconds{kLeanTime};
    // The swing is relative and starts from the left lean, so 2 * shakeSize carries it from
    // -shakeSize to +shakeSize, and ping-pong brings it back.
    Tweens::MoveBy(target.get(), {2 * shakeSize, 0, 0}, kSwingTime)
        .SetEase(Ease::InOutSine)
        .SetLoops(-1, Engine::LoopType::PingPong);
    co_await Engine::Seconds{shakes * kSwingTime};
    // The swing loops without end, so it has to be stopped here before the return move; otherwise
    // both would drive the position. The stop addresses the whole object, not just the swing.
    Tweens::Stop(target.get());
    Tweens::MoveLocal(target.get(), start, kLeanTime).SetEase(Ease::InOutSine);
}

// The transform is itself in the component list but is passed over; an object with nothing else
// yields null.
Engine::Component* FirstBehaviour(Engine::GameObject* g) {
    for (const auto& c : g->components())
        if (c.get() != g->transform()) return c.get();
    return nullptr;
}
}  // namespace

// Does nothing when the object has no Graphic; the warning about that comes from TweenAlpha.
void AnimationUtils::SetAlpha(Engine::GameObject* obj, float alpha) {
    if (auto* graphic = obj->GetComponent<Engine::Graphic>()) graphic->color.a = alpha;
}

void AnimationUtils::TweenAlpha(Engine::GameObject* obj, float to, float delay, float time) {
    auto* graphic = obj->GetComponent<Engine::Graphic>();
    if (!graphic) {
        Engine::Log::Warning("AnimationUtils: nothing on the object has a colour to fade", obj);
        return;
    }
    Engine::GraphicTweens::Alpha(graphic, to, time).SetDelay(delay).SetEase(Ease::Linear);
}

// Shifts the object by offsetY in local units and returns the world position it had before. That
// position must be read before the shift, because callers use it as the end point of a world-space
// move. With offsetY = -50 the object starts 50 local units below its resting place and rises back
// to it.
Vector3 AnimationUtils::DropBy(Engine::GameObject* obj, float offsetY) {
    Vector3 world = obj->transform()->position();
    obj->transform()->SetLocalPosition(obj->transform()->localPosition() + Vector3{0, offsetY, 0});
    return world;
}

void AnimationUtils::AnimateFade(Engine::GameObject* obj, float startFrom, float to, float delay, float time) {
    SetAlpha(obj, startFrom);
    TweenAlpha(obj, to, delay, time);
}

// The start value is set directly because the tween may be delayed, and the old opacity would show
// until then. The callback captures a reference to the object rather than the interface pointer,
// so it never calls into a component that has been destroyed.
void AnimationUtils::AnimateFade(IGroupFadable* groupFadable, float startFrom, float to, float delay, float time) {
    groupFadable->OnUpdateCanvasGroupFade(startFrom);
    Engine::Ref<Engine::GameObject> target = groupFadable->GetAnimatedObject();
    Tweens::Value(
        target.get(), startFrom, to, time,
        [target](float v) { Deliver<IGroupFadable>(target, [v](IGroupFadable* r) { r->OnUpdateCanvasGroupFade(v); }); })
        .SetDelay(delay)
        .SetEase(Ease::Linear);
}

void AnimationUtils::AnimateFadeUp(Engine::GameObject* obj, float delay, float startFrom, float offsetY, float time,
                                   float to) {
    Vector3 rest = DropBy(obj, offsetY);
    SetAlpha(obj, startFrom);
    Tweens::Move(obj, rest, time).SetDelay(delay).SetEase(Ease::OutCubic);
    TweenAlpha(obj, to, delay, time);
}

// Unlike the offset variants, this one leaves the start position alone: the object travels from
// where it stands to endPos, read as local or world coordinates according to islocal.
void AnimationUtils::AnimateFadeUp(Engine::GameObject* obj, Vector3 endPos, bool islocal, float delay, float startFrom,
                                   float time, float to) {
    SetAlpha(obj, startFrom);
    Engine::TweenHandle move = islocal ? Tweens::MoveLocal(obj, endPos, time) : Tweens::Move(obj, endPos, time);
    move.SetDelay(delay).SetEase(Ease::OutCubic);
    TweenAlpha(obj, to, delay, time);
}

void AnimationUtils::AnimateFadeUp(IGroupFadable* groupFadable, float delay, float startFrom, float offsetY, float time,
                                   float to) {
    Engine::Ref<Engine::GameObject> target = groupFadable->GetAnimatedObject();
    // The drop comes first because it supplies the resting position that the move below returns
    // to.
    Vector3 rest = DropBy(target.get(), offsetY);
    groupFadable->OnUpdateCanvasGroupFade(startFrom);
    Tweens::Move(target.get(), rest, time).SetDelay(delay).SetEase(Ease::OutCubic);
    Tweens::Value(
        target.get(), startFrom, to, time,
        [target](float v) { Deliver<IGroupFadable>(target, [v](IGroupFadable* r) { r->OnUpdateCanvasGroupFade(v); }); })
        .SetDelay(delay)
        .SetEase(Ease::Linear);
}

void AnimationUtils::AnimatePopOut(Engine::GameObject* obj, float delay, float time, float startFrom, float to) {
    // Ends tweens already running on the object, so that an earlier pop does not fight over the
    // scale with this one.
    Tweens::Stop(obj);
    obj->transform()->localScale = {startFrom, startFrom, 0};
    // InBack first pulls slightly away from the target: shrinking from 1 to 0, the object swells a
    // little above 1 before it vanishes.
    Tweens::ScaleTo(obj, {to, to, 1}, time).SetDelay(delay).SetEase(Ease::InBack);
}

void AnimationUtils::AnimatePopIn(Engine::GameObject* obj, float delay, float time, float startFrom, float to) {
    Tweens::Stop(obj);
    obj->transform()->localScale = {startFrom, startFrom, 0};
    // OutBack runs slightly past the target and settles back, so growing from 0 to 1 briefly
    // exceeds full size.
    Tweens::ScaleTo(obj, {to, to, 1}, time).SetDelay(delay).SetEase(Ease::OutBack);
}

void AnimationUtils::AnimateBounceIn(Engine::GameObject* obj, float startFrom, float time, float to) {
    obj->transform()->localScale = {startFrom, startFrom, 0};
    Tweens::ScaleTo(obj, {to, to, 0}, time).SetEase(Ease::OutBounce);
}

// Takes a world position; AnimateMoveToLocal is the counterpart for coordinates relative to the
// parent.
void AnimationUtils::AnimateMoveTo(Engine::GameObject* obj, Vector3 pos, float time) {
    Tweens::Move(obj, pos, time).SetEase(Ease::OutCubic);
}

void AnimationUtils::AnimateMoveToLocal(Engine::GameObject* obj, Vector3 position, float time) {
    Tweens::MoveLocal(obj, position, time).SetEase(Ease::OutCubic);
}

void AnimationUtils::AnimateQuartOut(Engine::GameObject* obj, float goTo, float time, float from) {
    obj->transform()->localScale = {from, from, 0};
    Tweens::ScaleTo(obj, {goTo, goTo, 0}, time).SetEase(Ease::OutQuart);
}

void AnimationUtils::AnimateFillAmount(IFillable* fillable, float from, float to, float delay) {
    fillable->OnUpdateFillAmount(from);
    Engine::Ref<Engine::GameObject> target = fillable->GetAnimatedObject();
    // The duration follows the distance, so the fill moves at a constant half per second: 0 to 1
    // takes 2 s, 0.25 to 0.75 takes 1 s. The absolute value keeps the time positive when the fill
    // runs backwards.
    float time = 2 * std::fabs(to - from);
    Tweens::Value(target.get(), from, to, time,
                  [target](float v) { Deliver<IFillable>(target, [v](IFillable* r) { r->OnUpdateFillAmount(v); }); })
        .SetDelay(delay)
        .SetEase(Ease::Linear);
}

void AnimationUtils::StopAnimations(Engine::GameObject* obj) { Tweens::Stop(obj); }

void AnimationUtils::AnimateShake(Engine::GameObject* gObj, int32_t shakes, float shakeSize) {
    // A coroutine has to be started on a component, so an object carrying only its transform gets
    // a warning and does not move.
    Engine::Component* host = FirstBehaviour(gObj);
    if (!host) {
        Engine::Log::Warning("AnimationUtils: a shake needs a behaviour on the object to run on", gObj);
        return;
    }
    host->StartCoroutine(Shake(gObj, shakes, shakeSize));
}

}  // namespace TuvoCore
