#pragma once
#include <memory>
#include <string>
#include <vector>

#include "engine/scene/GameObject.h"

namespace Engine {

// A loaded scene: a name, its place in the build list and the root objects it owns.
class Scene {
public:
    Scene(std::string name, int buildIndex) : name_(std::move(name)), buildIndex_(buildIndex) {}
    const std::string& name() const { return name_; }
    int buildIndex() const { return buildIndex_; }
    bool isLoaded() const { return loaded_; }
    std::vector<GameObject*> GetRootGameObjects() const;
    int rootCount() const { return static_cast<int>(roots_.size()); }
    // First root of that name, or an object path starting at a root ("Canvas/Panel").
    GameObject* Find(const std::string& path) const;

    // Engine internals: the owning list of roots and the loaded flag.
    std::vector<std::unique_ptr<GameObject>>& rootStorage() { return roots_; }
    void SetLoaded(bool loaded) { loaded_ = loaded; }

private:
    friend class GameObject;
    friend class SceneManager;
    friend class World;
    std::string name_;
    int buildIndex_ = -1;
    bool loaded_ = false;
    std::vector<std::unique_ptr<GameObject>> roots_;
};

}  // namespace Engine
