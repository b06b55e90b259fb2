/*
 * Appends the request log's state, then the requests' state, to the caller's list.
 */
#include "engine/net/NetStates.h"

namespace Engine {

void NetStates::AddTo(OwnedStates& into) {
    into.push_back(NewWebRequestLog());
    into.push_back(NewWebRequests());
}

}  // namespace Engine
