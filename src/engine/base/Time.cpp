/*
 * Keeps the frame clock of the current engine context: BeginFrame moves it on, and the getters
 * read what that call left until the next one.
 */
#include "engine/base/Time.h"

#include "engine/base/BaseStates.h"

namespace Engine {
namespace {
struct TimeData {
    // The totals are doubles so that small steps still add up after a long run.
    double time = 0;
    double unscaledTime = 0;
    float delta = 0;
    float unscaledDelta = 0;
    float scale = 1;
    int64_t frame = 0;
};
StateSlot<TimeData> slot{"Time"};
TimeData& T() { return slot.Get(); }
}  // namespace

float Time::deltaTime() { return T().delta; }
float Time::unscaledDeltaTime() { return T().unscaledDelta; }
float Time::time() { return static_cast<float>(T().time); }
double Time::timeAsDouble() { return T().time; }
float Time::unscaledTime() { return static_cast<float>(T().unscaledTime); }
float Time::timeScale() { return T().scale; }
void Time::SetTimeScale(float scale) { T().scale = scale < 0 ? 0 : scale; }
int64_t Time::frameCount() { return T().frame; }

void Time::BeginFrame(double unscaledStep) {
    ++T().frame;
    T().unscaledDelta = static_cast<float>(unscaledStep);
    // The scale is read here, so a change during a frame shows from the next one: a step of 0.02
    // at scale 0.5 gives 0.01.
    T().delta = static_cast<float>(unscaledStep * T().scale);
    T().unscaledTime += unscaledStep;
    T().time += unscaledStep * T().scale;
}

std::unique_ptr<OwnedState> BaseStates::NewTime() { return slot.Fill(); }

}  // namespace Engine
