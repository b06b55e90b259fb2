#pragma once
#include <functional>
#include <string>

#include "engine/base/Math.h"

namespace Engine {

// What an animation does to a rectangle at one moment, on top of where it is: a position
// offset, a turn in degrees and a scale factor.
struct AnimationPose {
    Vector2 position{0, 0};
    float rotation = 0;
    Vector2 scale{1, 1};
};

// A short code-defined animation: a pose as a function of the time since it began.
class AnimationClip {
public:
    std::string name;
    float duration = 1.f;
    bool loop = false;
    std::function<AnimationPose(float seconds)> sample;

    AnimationPose Sample(float seconds) const;

    // Grows from nothing past full size and settles (an "appear").
    static AnimationClip Pop(float duration = 0.35f, float overshoot = 1.70158f);
    // Dips and swells once around full size (a "click").
    static AnimationClip Bounce(float duration = 0.3f, float amount = 0.15f);
    // Rocks back and forth for as long as it plays.
    static AnimationClip Wiggle(float period = 0.5f, float degrees = 8.f);
    // Stays as it is.
    static AnimationClip Still();
};

}  // namespace Engine
