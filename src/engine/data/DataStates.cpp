/*
 * Hands a new preferences state to the caller's list, which then owns it.
 */
#include "engine/data/DataStates.h"

namespace Engine {

void DataStates::AddTo(OwnedStates& into) { into.push_back(NewPlayerPrefs()); }

}  // namespace Engine
