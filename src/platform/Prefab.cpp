/*
 * Builds an object under the given parent by running the template's builder between
 * World::BeginBatch and EndBatch. An empty template logs an error and gives null.
 */
#include "platform/Prefab.h"

#include "platform/Log.h"
#include "platform/World.h"

namespace Engine {

GameObject* Instantiate(const Prefab& prefab, GameObject* parent) {
    if (!prefab.valid()) {
        Log::Error("Instantiate was given an empty template");
        return nullptr;
    }
    World::BeginBatch();
    GameObject* g = prefab.builder()(parent);
    World::EndBatch();
    return g;
}

}  // namespace Engine
