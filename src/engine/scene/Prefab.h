#pragma once
#include <functional>
#include <string>

#include "engine/scene/GameObject.h"

namespace Engine {

// An object template: a named factory that builds a fresh object tree under a parent.
class Prefab {
public:
    using Builder = std::function<GameObject*(GameObject* parent)>;
    Prefab() = default;
    Prefab(std::string name, Builder build) : name_(std::move(name)), build_(std::move(build)) {}
    const std::string& name() const { return name_; }
    bool valid() const { return static_cast<bool>(build_); }
    explicit operator bool() const { return valid(); }
    const Builder& builder() const { return build_; }

private:
    std::string name_;
    Builder build_;
};

// Builds a copy of the template. The copy's creation steps run when it is complete (at once,
// inside this call), so fields set by the builder are visible in them.
GameObject* Instantiate(const Prefab& prefab, GameObject* parent = nullptr);

template <typename T>
T* Instantiate(const Prefab& prefab, GameObject* parent = nullptr) {
    GameObject* g = Instantiate(prefab, parent);
    return g ? g->GetComponent<T>() : nullptr;
}

}  // namespace Engine
