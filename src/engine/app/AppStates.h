#pragma once
#include <memory>

#include "engine/base/StateSlot.h"

namespace Engine {

// The state behind the static façades of this folder (the drawing hook), for an engine context to
// own. Each maker is defined next to its state.
struct AppStates {
    static void AddTo(OwnedStates& into);

    static std::unique_ptr<OwnedState> NewRendererHook();
};

}  // namespace Engine
