#pragma once
#include <memory>

#include "engine/base/StateSlot.h"

namespace Engine {

// The state behind the static façades of this folder (the stored preferences), for an engine
// context to own. Each maker is defined next to its state.
struct DataStates {
    static void AddTo(OwnedStates& into);

    static std::unique_ptr<OwnedState> NewPlayerPrefs();
};

}  // namespace Engine
