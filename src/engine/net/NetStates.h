#pragma once
#include <memory>

#include "engine/base/StateSlot.h"

namespace Engine {

// The state behind the static façades of this folder (the log of requests, the requests under
// way), for an engine context to own. Each maker is defined next to its state.
struct NetStates {
    static void AddTo(OwnedStates& into);

    static std::unique_ptr<OwnedState> NewWebRequestLog();
    static std::unique_ptr<OwnedState> NewWebRequests();
};

}  // namespace Engine
