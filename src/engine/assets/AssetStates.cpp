/*
 * Adds the asset cache's state to a list that owns it.
 */
#include "engine/assets/AssetStates.h"

namespace Engine {

void AssetStates::AddTo(OwnedStates& into) { into.push_back(NewResources()); }

}  // namespace Engine
