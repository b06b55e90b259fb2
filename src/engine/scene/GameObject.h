#pragma once
#include <memory>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

#include "engine/base/Object.h"
#include "engine/base/Ref.h"

namespace Engine {

class Component;
class RectTransform;
class Scene;

// A node of the scene tree: a name, a tag, an active flag, a rectangle transform, components
// and ordered children. A scene owns its roots; a parent owns its children.
class GameObject : public Object {
public:
    // Makes a new active object under `parent`, or as a root of the scene being built (or the
    // active scene) when `parent` is none.
    static GameObject* Create(const std::string& name, GameObject* parent = nullptr);
    ~GameObject() override;

    std::string tag = "Untagged";
    bool CompareTag(const std::string& t) const { return tag == t; }

    RectTransform* transform() const { return transform_; }

    bool activeSelf() const { return activeSelf_; }
    bool activeInHierarchy() const { return activeInHierarchy_; }
    void SetActive(bool active);

    template <typename T, typename... Args>
    T* AddComponent(Args&&... args) {
        auto c = std::make_unique<T>(std::forward<Args>(args)...);
        T* raw = c.get();
        Attach(std::move(c));
        return raw;
    }
    template <typename T>
    T* GetComponent() const;
    template <typename T>
    std::vector<T*> GetComponents() const;
    template <typename T>
    T* GetComponentInChildren(bool includeInactive = false) const;
    template <typename T>
    std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const;
    template <typename T>
    T* GetComponentInParent() const;
    const std::vector<std::unique_ptr<Component>>& components() const { return components_; }

    GameObject* parent() const { return parent_; }
    int childCount() const { return static_cast<int>(children_.size()); }
    GameObject* GetChild(int index) const;
    const std::vector<std::unique_ptr<GameObject>>& children() const { return children_; }
    // Child by name, or a path of names separated by "/".
    GameObject* Find(const std::string& path) const;
    // First object of that name anywhere below this one (depth first).
    GameObject* FindDescendant(const std::string& name) const;
    bool IsChildOf(const GameObject* ancestor) const;

    void SetParent(GameObject* newParent, bool worldPositionStays = true);
    int GetSiblingIndex() const;
    void SetSiblingIndex(int index);
    void SetAsFirstSibling() { SetSiblingIndex(0); }
    void SetAsLastSibling() { SetSiblingIndex(1 << 30); }

    Scene* scene() const { return scene_; }
    bool destroyRequested() const { return destroyRequested_; }
    // "Canvas/Panel/Button" from the scene root.
    std::string Path() const;

private:
    friend class World;
    friend class SceneManager;
    friend class Scene;
    friend void DontDestroyOnLoad(GameObject* object);
    GameObject() = default;
    void Attach(std::unique_ptr<Component> component);
    std::vector<std::unique_ptr<GameObject>>& SiblingList() const;
    void UpdateActiveInHierarchy(bool parentActive);
    void SetSceneRecursive(Scene* scene);

    RectTransform* transform_ = nullptr;
    GameObject* parent_ = nullptr;
    Scene* scene_ = nullptr;
    std::vector<std::unique_ptr<Component>> components_;
    std::vector<std::unique_ptr<GameObject>> children_;
    bool activeSelf_ = true;
    bool activeInHierarchy_ = true;
    bool destroyRequested_ = false;
};

// Destruction takes effect at the end of the frame; until then the object still counts.
void Destroy(GameObject* object);
void Destroy(Component* component);
// Moves a root object (or the root of the given object) to the set that survives single loads.
void DontDestroyOnLoad(GameObject* object);

}  // namespace Engine

#include "engine/scene/Component.h"
#include "engine/scene/RectTransform.h"

namespace Engine {

template <typename T>
T* GameObject::GetComponent() const {
    for (const auto& c : components_)
        if (auto* t = dynamic_cast<T*>(c.get())) return t;
    return nullptr;
}

template <typename T>
std::vector<T*> GameObject::GetComponents() const {
    std::vector<T*> out;
    for (const auto& c : components_)
        if (auto* t = dynamic_cast<T*>(c.get())) out.push_back(t);
    return out;
}

template <typename T>
T* GameObject::GetComponentInChildren(bool includeInactive) const {
    if (!includeInactive && !activeInHierarchy_) return nullptr;
    if (auto* t = GetComponent<T>()) return t;
    for (const auto& child : children_)
        if (auto* t = child->GetComponentInChildren<T>(includeInactive)) return t;
    return nullptr;
}

template <typename T>
std::vector<T*> GameObject::GetComponentsInChildren(bool includeInactive) const {
    std::vector<T*> out;
    if (!includeInactive && !activeInHierarchy_) return out;
    for (auto* t : GetComponents<T>()) out.push_back(t);
    for (const auto& child : children_) {
        auto sub = child->GetComponentsInChildren<T>(includeInactive);
        out.insert(out.end(), sub.begin(), sub.end());
    }
    return out;
}

template <typename T>
T* GameObject::GetComponentInParent() const {
    for (const GameObject* g = this; g; g = g->parent_)
        if (auto* t = g->GetComponent<T>()) return t;
    return nullptr;
}

}  // namespace Engine
