#pragma once
#include <functional>
#include <vector>

#include "engine/core/SceneManager.h"

namespace Engine {

enum class FramePhase {
    BeginFrame,   // input and network polling
    AfterUpdate,  // after LateUpdate: trigger contacts, layout
    Render,       // drawing
    EndFrame,     // after destruction and scene loads: saving preferences
};

// The frame loop. One call of Step is one frame:
// begin-frame hooks, first-frame steps, Update, routines, tweens, LateUpdate, after-update
// hooks (triggers, layout), drawing, end-of-frame routines, deferred destruction, scene loads,
// end-frame hooks.
class Runtime {
public:
    static constexpr double kFixedStep = 1.0 / 60.0;

    // Systems of the engine hook into a phase; hooks run in the order they were added.
    static void AddHook(FramePhase phase, std::function<void()> hook);
    // Starts a build list at build index 0 (loaded at once).
    static void Boot(std::vector<SceneEntry> buildList);
    static void Step(double unscaledDelta = kFixedStep);
    static void StepFrames(int frames);
    // Steps until `done` holds (checked after each frame); false if it did not within `maxFrames`.
    static bool RunUntil(const std::function<bool()>& done, int maxFrames);
    // Tears the whole world down (tests, shutdown).
    static void Shutdown();
};

}  // namespace Engine
