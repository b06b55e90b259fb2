#include "content/PersistentObjectList.h"

namespace PersistentObjectList {

// The game needs no extra persistent object so far.
std::vector<Engine::Prefab> Templates() { return {}; }

}  // namespace PersistentObjectList
