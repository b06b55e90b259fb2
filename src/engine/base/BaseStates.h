#pragma once
#include <memory>

#include "engine/base/StateSlot.h"

namespace Engine {

// The state behind the static façades of this folder (frame time, screen size), for an engine
// context to own. Each maker is defined next to its state.
struct BaseStates {
    static void AddTo(OwnedStates& into);

    static std::unique_ptr<OwnedState> NewTime();
    static std::unique_ptr<OwnedState> NewScreen();
};

}  // namespace Engine
