#pragma once
#include <memory>

#include "engine/base/StateSlot.h"

namespace Engine {

// The state behind the static façades of this folder (the cache of loaded sprites, atlases and
// clips), for an engine context to own. Each maker is defined next to its state.
struct AssetStates {
    static void AddTo(OwnedStates& into);

    static std::unique_ptr<OwnedState> NewResources();
};

}  // namespace Engine
