/*
 * Keeps a scaled and an unscaled clock that BeginFrame moves forward together. Both totals add up
 * in double and narrow to float only when read, so small steps are not lost in a long run. A new
 * time scale first shows in the next BeginFrame.
 */
#include "engine/base/Time.h"

namespace Engine {
namespace {
struct TimeData {
    double time = 0;
    double unscaledTime = 0;
    float delta = 0;
    float unscaledDelta = 0;
    float scale = 1;
    int64_t frame = 0;
};
TimeData g_time;
}  // namespace

float Time::deltaTime() { return g_time.delta; }
float Time::unscaledDeltaTime() { return g_time.unscaledDelta; }
float Time::time() { return static_cast<float>(g_time.time); }
double Time::timeAsDouble() { return g_time.time; }
float Time::unscaledTime() { return static_cast<float>(g_time.unscaledTime); }
float Time::timeScale() { return g_time.scale; }
void Time::SetTimeScale(float scale) { g_time.scale = scale < 0 ? 0 : scale; }
int64_t Time::frameCount() { return g_time.frame; }

void Time::BeginFrame(double unscaledStep) {
    ++g_time.frame;
    g_time.unscaledDelta = static_cast<float>(unscaledStep);
    // At scale 0.5 a step of 0.02 gives a delta of 0.01.
    g_time.delta = static_cast<float>(unscaledStep * g_time.scale);
    g_time.unscaledTime += unscaledStep;
    g_time.time += unscaledStep * g_time.scale;
}

void Time::Reset() { g_time = TimeData{}; }

}  // namespace Engine
