#pragma once
#include "engine/base/StateSlot.h"

namespace Engine {

// The state of the whole engine, owned in one place: a runner, a test or a benchmark makes one
// and the static façades (World, SceneManager, Runtime, Time, Input, PlayerPrefs, Resources,
// AudioSystem, ...) reach its state while it lives. Construction makes every subsystem's state
// fresh, folder by folder from the bottom (base, os, data, net, core, audio, assets, ui; render
// keeps only caches of the process: fonts, the line breaker, scratch buffers) and gives the frame
// loop its systems (FrameSystems);
// destruction first empties the world while every subsystem still exists (frame hooks, routines,
// tweens, scenes, objects), then destroys the states from the top, so the resource cache goes
// before the sound player that its clips play on.
//
//   {
//       Engine::EngineContext context;
//       Engine::Runtime::Boot(buildList);
//       Engine::Runtime::StepFrames(60);
//   }  // nothing of it is left: the next context starts clean
//
// Contexts nest: while one lives, a newer one's state is current, and the older one's is
// current again when the newer one goes. Destroy them in the reverse order of making them. A
// context may be destroyed from a frame hook: the frame under way stops there.
// A context steps by a fixed frame unless its runner paces a window, so it locks the results of
// background work to frames (FrameLock) while it lives.
class EngineContext {
public:
    // Adds the states of a program above the engine (a game's run state) to a context's own.
    using AddStates = void (*)(OwnedStates& states);

    // `above` adds states that live as long as the context: made after the engine's, destroyed
    // after the world has emptied and before the engine's, so the world's teardown still
    // reaches them.
    explicit EngineContext(AddStates above = nullptr);
    ~EngineContext();
    EngineContext(const EngineContext&) = delete;
    EngineContext& operator=(const EngineContext&) = delete;

private:
    OwnedStates states_;  // bottom-up; destroyed top-down
    bool wasLocked_ = false;  // the frame lock of an outer context
};

}  // namespace Engine
