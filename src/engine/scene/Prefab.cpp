/*
 * Brackets the template's builder with a World batch and returns what it made; an empty template
 * never opens a batch.
 */
#include "engine/scene/Prefab.h"

#include "engine/base/Log.h"
#include "engine/scene/World.h"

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
