/*
 * Stacks the subsystems' states into one list, hands the frame loop its systems and locks frames;
 * destruction empties the world, pops the states from the back and restores the lock.
 */
#include "engine/app/EngineContext.h"

#include "engine/app/FrameSystems.h"
#include "engine/assets/AssetStates.h"
#include "engine/audio/AudioStates.h"
#include "engine/base/BaseStates.h"
#include "engine/data/DataStates.h"
#include "engine/net/NetStates.h"
#include "engine/os/FrameLock.h"
#include "engine/os/OsStates.h"
#include "engine/scene/Runtime.h"
#include "engine/scene/SceneStates.h"
#include "engine/ui/UiStates.h"

namespace Engine {

EngineContext::EngineContext(AddStates above) {
    BaseStates::AddTo(states_);
    OsStates::AddTo(states_);
    DataStates::AddTo(states_);
    NetStates::AddTo(states_);
    SceneStates::AddTo(states_);
    AudioStates::AddTo(states_);
    AssetStates::AddTo(states_);
    UiStates::AddTo(states_);
    Runtime::SetSystems(FrameSystems::List());
    if (above) above(states_);
    // Saved before locking, so that the end of a nested context gives the outer one back its own
    // setting.
    wasLocked_ = FrameLock::locked();
    FrameLock::SetLocked(true);
}

EngineContext::~EngineContext() {
    SceneStates::CloseWorld();
    while (!states_.empty()) states_.pop_back();
    FrameLock::SetLocked(wasLocked_);
}

}  // namespace Engine
