/*
 * Fills a context's list with the core states and empties the world in a fixed order, ending with
 * the objects queued for destruction.
 */
#include "engine/core/CoreStates.h"

#include "engine/core/World.h"

namespace Engine {

void CoreStates::AddTo(OwnedStates& into) {
    into.push_back(NewRuntime());
    into.push_back(NewApplication());
    into.push_back(NewWorld());
    into.push_back(NewSceneManager());
    into.push_back(NewRoutines());
    into.push_back(NewTweens());
}

void CoreStates::CloseWorld() {
    ClearHooks();
    StopRoutines();
    DropTweens();
    CloseScenes();
    World::FlushDestroyed();
}

}  // namespace Engine
