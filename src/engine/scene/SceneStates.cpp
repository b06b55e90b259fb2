/*
 * Appends this folder's states to the owner's list in making order, and empties the world's
 * contents while those states are still there.
 */
#include "engine/scene/SceneStates.h"

#include "engine/scene/World.h"

namespace Engine {

void SceneStates::AddTo(OwnedStates& into) {
    into.push_back(NewRuntime());
    into.push_back(NewApplication());
    into.push_back(NewWorld());
    into.push_back(NewSceneManager());
    into.push_back(NewRoutines());
    into.push_back(NewTweens());
}

void SceneStates::CloseWorld() {
    ClearHooks();
    StopRoutines();
    DropTweens();
    CloseScenes();
    World::FlushDestroyed();
}

}  // namespace Engine
