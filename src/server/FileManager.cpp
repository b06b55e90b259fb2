#include "server/FileManager.h"

#include "core/PersistentService.h"

namespace TuvoCore {

Engine::Ref<FileManager> FileManager::instance;

void FileManager::Awake() { PersistentService::Claim(instance, this); }

}  // namespace TuvoCore
