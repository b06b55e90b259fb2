#pragma once
#include <memory>

#include "engine/base/StateSlot.h"

namespace Engine {

// The state behind the static façades of this folder (hooks, scenes, objects, routines, tweens,
// application settings), for an engine context to own. Each maker is defined next to its state.
struct SceneStates {
    // In the order a context makes them; it destroys them in the reverse order.
    static void AddTo(OwnedStates& into);
    // Empties the world while every state of the context still exists, so the components'
    // destructors find the systems they leave: the frame hooks go first (nothing runs any
    // more), then routines, tweens, scenes and the objects waiting for destruction.
    static void CloseWorld();

    static std::unique_ptr<OwnedState> NewRuntime();
    static std::unique_ptr<OwnedState> NewApplication();
    static std::unique_ptr<OwnedState> NewWorld();
    static std::unique_ptr<OwnedState> NewSceneManager();
    static std::unique_ptr<OwnedState> NewRoutines();
    static std::unique_ptr<OwnedState> NewTweens();

    static void ClearHooks();
    static void StopRoutines();
    static void DropTweens();
    static void CloseScenes();
};

}  // namespace Engine
