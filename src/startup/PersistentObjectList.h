#pragma once
#include <vector>

#include "engine/scene/Prefab.h"

namespace TuvoCore {

// Extra objects the start-up creates once, in this order; each keeps itself alive.
namespace PersistentObjectList {
std::vector<Engine::Prefab> Templates();
}

}  // namespace TuvoCore
