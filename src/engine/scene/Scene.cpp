/*
 * Lists and searches the root objects a scene owns; the pointers it returns stay owned by the
 * scene.
 */
#include "engine/scene/Scene.h"

namespace Engine {

std::vector<GameObject*> Scene::GetRootGameObjects() const {
    std::vector<GameObject*> out;
    out.reserve(roots_.size());
    for (const auto& r : roots_) out.push_back(r.get());
    return out;
}

GameObject* Scene::Find(const std::string& path) const {
    std::string head = path.substr(0, path.find('/'));
    for (const auto& r : roots_) {
        if (r->name != head) continue;
        if (head.size() == path.size()) return r.get();
        // For "Canvas/Panel" the root is asked for "Panel"; a miss goes on to the next root of the
        // same name.
        if (GameObject* g = r->Find(path.substr(head.size() + 1))) return g;
    }
    return nullptr;
}

}  // namespace Engine
