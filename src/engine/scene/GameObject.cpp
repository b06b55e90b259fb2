/*
 * Builds and rearranges the object tree. Each object is owned by one unique_ptr, held in its
 * parent's children_ or in its scene's root storage, and a move takes that pointer out of one list
 * and puts it into another. parent_, scene_ and activeInHierarchy_ repeat what the place in the
 * tree implies, so code that moves an object has to bring them up to date too. World is told when
 * a component is attached and when an object's effective activity flips, while destruction is only
 * queued there.
 */
#include "engine/scene/GameObject.h"

#include <algorithm>

#include "engine/base/Log.h"
#include "engine/scene/RectTransform.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/World.h"

namespace Engine {

GameObject* GameObject::Create(const std::string& name, GameObject* parent) {
    std::unique_ptr<GameObject> owned(new GameObject());
    GameObject* g = owned.get();
    g->name = name;
    // The transform is linked by hand instead of through Attach, so World::OnAttached is not
    // called for it. It is the first component of a new object.
    auto t = std::make_unique<RectTransform>();
    t->gameObject_ = g;
    t->name = name;
    g->transform_ = t.get();
    g->components_.push_back(std::move(t));
    if (parent) {
        // A child of a dying object would be freed with it without ever being torn down.
        if (parent->destroyRequested_) {
            Log::Error("\"" + name + "\" is not made: its parent is being destroyed", parent);
            g->destroyRequested_ = true;
        }
        // A refused object is still linked under its parent, so the caller gets a valid pointer;
        // its destroyRequested_ flag makes Attach refuse further components.
        g->parent_ = parent;
        g->scene_ = parent->scene_;
        g->activeInHierarchy_ = parent->activeInHierarchy_;
        parent->children_.push_back(std::move(owned));
    } else {
        Scene* s = SceneManager::CreationTarget();
        g->scene_ = s;
        s->rootStorage().push_back(std::move(owned));
    }
    return g;
}

GameObject::~GameObject() {
    // Children first, then components, so no component outlives the tree it looks at.
    children_.clear();
    components_.clear();
}

void GameObject::Attach(std::unique_ptr<Component> component) {
    Component* c = component.get();
    c->gameObject_ = this;
    c->name = name;
    components_.push_back(std::move(component));
    // Refused: it stays inert (never started, on no list) and goes with its object.
    if (destroyRequested_) {
        Log::Error("A component is not attached: the object is being destroyed", this);
        c->destroyRequested_ = true;
        return;
    }
    // Comes last, when the owner, the name and the list entry are set, so code reached from here
    // can already find the component on its object.
    World::OnAttached(c);
}

GameObject* GameObject::GetChild(int index) const {
    if (index < 0 || index >= childCount()) return nullptr;
    return children_[index].get();
}

// Goes down one level per name and takes the first sibling that matches. For "Panel/Button" the
// first pass cuts out "Panel" (start 0, end 5), the second starts at 6, finds no further slash and
// looks for "Button" among the children of Panel. A missing name sets cur to null, which ends the
// walk with a null result.
GameObject* GameObject::Find(const std::string& path) const {
    const GameObject* cur = this;
    size_t start = 0;
    while (cur && start <= path.size()) {
        size_t end = path.find('/', start);
        std::string part = path.substr(start, end == std::string::npos ? std::string::npos : end - start);
        const GameObject* next = nullptr;
        for (const auto& c : cur->children_)
            if (c->name == part) {
                next = c.get();
                break;
            }
        cur = next;
        if (end == std::string::npos) break;
        start = end + 1;
    }
    return const_cast<GameObject*>(cur == this ? nullptr : cur);
}

// Tests a child before going into it, so the whole subtree of an earlier child is searched before
// the next sibling.
GameObject* GameObject::FindDescendant(const std::string& n) const {
    for (const auto& c : children_) {
        if (c->name == n) return c.get();
        if (GameObject* g = c->FindDescendant(n)) return g;
    }
    return nullptr;
}

// An object counts as a child of itself here. SetParent relies on that to refuse an object as its
// own parent.
bool GameObject::IsChildOf(const GameObject* ancestor) const {
    for (const GameObject* p = this; p; p = p->parent_)
        if (p == ancestor) return true;
    return false;
}

// The list that owns this object. A root is looked up through scene_, which must be set by then.
std::vector<std::unique_ptr<GameObject>>& GameObject::SiblingList() const {
    if (parent_) return parent_->children_;
    return scene_->rootStorage();
}

void GameObject::SetActive(bool active) {
    if (activeSelf_ == active) return;
    activeSelf_ = active;
    bool parentActive = parent_ ? parent_->activeInHierarchy_ : true;
    bool was = activeInHierarchy_;
    UpdateActiveInHierarchy(parentActive);
    // Under an inactive parent only activeSelf_ changes: activeInHierarchy_ stays false, and World
    // is not called.
    if (was == activeInHierarchy_) return;
    if (activeInHierarchy_)
        World::OnBecameActive(this);
    else
        World::OnBecameInactive(this);
}

// Refreshes the whole subtree before the caller notifies World, so code run from the notification
// sees final flags on every descendant.
void GameObject::UpdateActiveInHierarchy(bool parentActive) {
    activeInHierarchy_ = parentActive && activeSelf_;
    for (auto& c : children_) c->UpdateActiveInHierarchy(activeInHierarchy_);
}

void GameObject::SetSceneRecursive(Scene* scene) {
    scene_ = scene;
    for (auto& c : children_) c->SetSceneRecursive(scene);
}

void GameObject::SetParent(GameObject* newParent, bool worldPositionStays) {
    if (newParent == parent_) return;
    if (newParent && newParent->IsChildOf(this)) {
        Log::Error("An object cannot become a child of its own descendant", this);
        return;
    }
    RectTransform* t = transform_;
    // The world pose is read before the move because it is computed through the current parent
    // chain.
    Vector3 worldPos = t->position();
    Vector3 worldScale = t->lossyScale();
    float worldRot = t->worldRotationZ();

    auto& from = SiblingList();
    auto it = std::find_if(from.begin(), from.end(), [&](const auto& p) { return p.get() == this; });
    if (it == from.end()) {
        Log::Error("The object is not in its parent's or scene's list and cannot move", this);
        return;
    }
    // Ownership has to leave the list before the erase, which would otherwise delete this object.
    std::unique_ptr<GameObject> owned = std::move(*it);
    from.erase(it);
    if (newParent) {
        parent_ = newParent;
        newParent->children_.push_back(std::move(owned));
        SetSceneRecursive(newParent->scene_);
    } else {
        parent_ = nullptr;
        Scene* s = scene_ ? scene_ : SceneManager::CreationTarget();
        s->rootStorage().push_back(std::move(owned));
        SetSceneRecursive(s);
    }
    if (worldPositionStays) {
        // parent_ is already the new one, so this yields the new parent's transform, or null for a
        // root.
        RectTransform* p = t->parentRect();
        Vector3 ps = p ? p->lossyScale() : Vector3::One();
        // A parent scale of 0 cannot be divided out, so the world scale is then kept as the local
        // one. Otherwise a world scale of 2 under a parent scale of 0.5 gives a local scale of 4.
        auto safeDiv = [](float a, float b) { return b == 0 ? a : a / b; };
        t->localScale = {safeDiv(worldScale.x, ps.x), safeDiv(worldScale.y, ps.y), safeDiv(worldScale.z, ps.z)};
        t->localEulerAngles.z = worldRot - (p ? p->worldRotationZ() : 0);
        t->SetPosition(worldPos);
    }
    // The flag still holds the state under the old parent. Moving an active object below an
    // inactive one turns it from true to false and leads to OnBecameInactive.
    bool was = activeInHierarchy_;
    UpdateActiveInHierarchy(parent_ ? parent_->activeInHierarchy_ : true);
    if (was != activeInHierarchy_) {
        if (activeInHierarchy_)
            World::OnBecameActive(this);
        else
            World::OnBecameInactive(this);
    }
}

int GameObject::GetSiblingIndex() const {
    const auto& list = SiblingList();
    for (size_t i = 0; i < list.size(); ++i)
        if (list[i].get() == this) return static_cast<int>(i);
    return -1;
}

void GameObject::SetSiblingIndex(int index) {
    auto& list = SiblingList();
    int cur = GetSiblingIndex();
    if (cur < 0) return;
    // Out of range values are pulled to the ends, which SetAsLastSibling uses: its 1 << 30 becomes
    // 2 in a list of three. The list cannot be empty, as cur was found in it.
    index = std::clamp(index, 0, static_cast<int>(list.size()) - 1);
    if (index == cur) return;
    std::unique_ptr<GameObject> owned = std::move(list[cur]);
    list.erase(list.begin() + cur);
    // The index means the final position, since the object has already been taken out. Moving A to
    // 2 in A, B, C leaves B, C and then inserts at the end: B, C, A.
    list.insert(list.begin() + index, std::move(owned));
}

std::string GameObject::Path() const { return parent_ ? parent_->Path() + "/" + name : name; }

void Destroy(GameObject* object) { World::QueueDestroy(object); }
void Destroy(Component* component) { World::QueueDestroy(component); }

void DontDestroyOnLoad(GameObject* object) {
    if (!object) return;
    // Only roots sit in a scene's storage, so the whole tree around the given object moves with
    // it.
    GameObject* root = object;
    while (root->parent()) root = root->parent();
    Scene* persistent = SceneManager::PersistentScene();
    if (root->scene() == persistent) return;
    auto& from = root->scene()->rootStorage();
    auto it = std::find_if(from.begin(), from.end(), [&](const auto& p) { return p.get() == root; });
    if (it == from.end()) return;
    std::unique_ptr<GameObject> owned = std::move(*it);
    from.erase(it);
    persistent->rootStorage().push_back(std::move(owned));
    // Every descendant holds its own scene_ pointer, so the change has to go through the whole
    // tree.
    root->SetSceneRecursive(persistent);
}

}  // namespace Engine
