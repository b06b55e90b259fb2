/*
 * Makes the four OS states and appends them to the caller's list.
 */
#include "engine/os/OsStates.h"

namespace Engine {

void OsStates::AddTo(OwnedStates& into) {
    into.push_back(NewDeviceScreen());
    into.push_back(NewSystemDialog());
    into.push_back(NewAndroidBridge());
    into.push_back(NewIosHost());
}

}  // namespace Engine
