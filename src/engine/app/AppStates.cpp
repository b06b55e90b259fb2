/*
 * Appends the drawing hook's state to a list its caller owns.
 */
#include "engine/app/AppStates.h"

namespace Engine {

void AppStates::AddTo(OwnedStates& into) { into.push_back(NewRendererHook()); }

}  // namespace Engine
