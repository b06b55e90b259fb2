/*
 * Appends the time state, then the screen state, to the caller's list.
 */
#include "engine/base/BaseStates.h"

namespace Engine {

void BaseStates::AddTo(OwnedStates& into) {
    into.push_back(NewTime());
    into.push_back(NewScreen());
}

}  // namespace Engine
