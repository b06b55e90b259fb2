/*
 * Appends the state made by NewDeviceScreen to the caller's list.
 */
#include "engine/os/OsStates.h"

namespace Engine {

void OsStates::AddTo(OwnedStates& into) { into.push_back(NewDeviceScreen()); }

}  // namespace Engine
