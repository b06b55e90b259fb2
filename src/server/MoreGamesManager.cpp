#include "server/MoreGamesManager.h"

#include "core/PersistentService.h"

namespace TuvoCore {

Engine::Ref<MoreGamesManager> MoreGamesManager::instance;

void MoreGamesManager::Awake() { PersistentService::Claim(instance, this); }

}  // namespace TuvoCore
