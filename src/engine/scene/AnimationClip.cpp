/*
 * Turns a play time into a pose: Sample fits the time to the clip, then calls the clip's function.
 * The factories build that function as a lambda holding its own copies of the parameters, so
 * changing `duration` on a finished clip alters Sample's limit but not the curve.
 */
#include "engine/scene/AnimationClip.h"

#include <cmath>

namespace Engine {

AnimationPose AnimationClip::Sample(float seconds) const {
    if (!sample) return {};
    // With a duration of 0.5, a time of 1.25 becomes 0.25 when looping and 0.5 otherwise. A
    // looping clip of zero length takes the second branch, which avoids fmod by zero.
    if (loop && duration > 0)
        seconds = std::fmod(seconds, duration);
    else if (seconds > duration)
        seconds = duration;
    return sample(seconds);
}

AnimationClip AnimationClip::Pop(float duration, float overshoot) {
    AnimationClip c;
    c.name = "Pop";
    c.duration = duration;
    c.sample = [duration, overshoot](float t) {
        // Ease-out-back: past 1 near the end, exactly 1 at the end.
        const float u = duration > 0 ? Mathf::Clamp01(t / duration) - 1 : 0;
        const float s = 1 + (overshoot + 1) * u * u * u + overshoot * u * u;
        AnimationPose p;
        p.scale = {s, s};
        return p;
    };
    return c;
}

AnimationClip AnimationClip::Bounce(float duration, float amount) {
    AnimationClip c;
    c.name = "Bounce";
    c.duration = duration;
    c.sample = [duration, amount](float t) {
        const float u = duration > 0 ? Mathf::Clamp01(t / duration) : 1;
        // The factor (1 - u) fades the swing, so it ends at exactly 1. With amount 0.15 the scale
        // is 0.8875 at a quarter of the way and 1.0375 at three quarters.
        const float s = 1 - amount * std::sin(2 * Mathf::kPi * u) * (1 - u);
        AnimationPose p;
        p.scale = {s, s};
        return p;
    };
    return c;
}

AnimationClip AnimationClip::Wiggle(float period, float degrees) {
    AnimationClip c;
    c.name = "Wiggle";
    c.duration = period;
    c.loop = true;
    c.sample = [period, degrees](float t) {
        AnimationPose p;
        p.rotation = period > 0 ? degrees * std::sin(2 * Mathf::kPi * t / period) : 0;
        return p;
    };
    return c;
}

AnimationClip AnimationClip::Still() {
    AnimationClip c;
    c.name = "Still";
    c.duration = 1;
    c.loop = true;
    c.sample = [](float) { return AnimationPose{}; };
    return c;
}

}  // namespace Engine
