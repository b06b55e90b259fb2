#pragma once
#include <functional>
#include <span>
#include <vector>

#include "engine/scene/SceneManager.h"

namespace Engine {

enum class FramePhase {
    BeginFrame,   // input and network polling
    AfterUpdate,  // after LateUpdate: trigger contacts, layout
    Render,       // drawing
    EndFrame,     // after destruction and scene loads: saving preferences
};

// One system's work in a phase of every frame, done while `active` holds (always when empty).
struct FrameSystem {
    FramePhase phase;
    void (*step)();
    bool (*active)() = nullptr;
};

// The frame loop. One call of Step is one frame:
// the clock, begin-frame systems (input, sound), first-frame steps, Update, routines, tweens,
// LateUpdate, after-update systems (triggers, layout), drawing, end-of-frame routines, deferred
// destruction, scene loads, end-frame systems, the preferences' save. The systems above this
// folder come from one list that the engine context gives (app/FrameSystems.cpp).
class Runtime {
public:
    static constexpr double kFixedStep = 1.0 / 60.0;

    // The systems of every frame, in order within each phase; the engine context sets them as it
    // starts. `systems` must outlive the context.
    static void SetSystems(std::span<const FrameSystem> systems);
    // More work in a phase (a test's, a tool's): after that phase's systems, in the order added.
    // Hooks belong to the current engine context and go with it.
    static void AddHook(FramePhase phase, std::function<void()> hook);
    // Starts a build list at build index 0 (loaded at once).
    static void Boot(std::vector<SceneEntry> buildList);
    static void Step(double unscaledDelta = kFixedStep);
    static void StepFrames(int frames);
    // Steps until `done` holds (checked after each frame); false if it did not within `maxFrames`.
    static bool RunUntil(const std::function<bool()>& done, int maxFrames);
};

}  // namespace Engine
