#pragma once
#include <cstdint>

namespace Engine {

// Game time. Every frame advances it by the frame step times the time scale.
class Time {
public:
    static float deltaTime();
    static float unscaledDeltaTime();
    static float time();
    static double timeAsDouble();
    static float unscaledTime();
    static float timeScale();
    static void SetTimeScale(float scale);
    static int64_t frameCount();

    // Called by the frame loop.
    static void BeginFrame(double unscaledStep);
    static void Reset();
};

}  // namespace Engine
