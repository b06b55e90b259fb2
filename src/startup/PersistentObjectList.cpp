#include "startup/PersistentObjectList.h"

#include "server/TuvoServerDataManager.h"

namespace TuvoCore {

namespace PersistentObjectList {

// The server data service pre-fetches the shared images of the packaged portfolio.
std::vector<Engine::Prefab> Templates() {
    return {Engine::Prefab("TuvoServerDataManager", [](Engine::GameObject* parent) {
        auto* go = Engine::GameObject::Create("TuvoServerDataManager", parent);
        go->AddComponent<TuvoCore::TuvoServerDataManager>();
        return go;
    })};
}

}  // namespace PersistentObjectList

}  // namespace TuvoCore
