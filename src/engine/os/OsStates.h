#pragma once
#include <memory>

#include "engine/base/StateSlot.h"

namespace Engine {

// The state behind the static façades of this folder (the device's screen and camera shape), for an engine context to own.
// Each maker is defined next to its state.
struct OsStates {
    static void AddTo(OwnedStates& into);

    static std::unique_ptr<OwnedState> NewDeviceScreen();
};

}  // namespace Engine
