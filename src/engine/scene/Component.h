#pragma once
#include <string>

#include "engine/base/Object.h"
#include "engine/base/Ref.h"
#include "engine/scene/Routine.h"

namespace Engine {

class GameObject;
class RectTransform;

// A behaviour attached to a game object. The engine calls the lifecycle hooks in this order:
// Awake (creation), OnEnable, Start (before the first Update), Update, LateUpdate, OnDisable,
// OnDestroy.
class Component : public Object {
public:
    Component();
    ~Component() override;

    GameObject* gameObject() const { return gameObject_; }
    RectTransform* transform() const;
    const std::string& tag() const;
    bool CompareTag(const std::string& t) const;

    bool enabled() const { return enabled_; }
    void SetEnabled(bool enabled);
    bool isActiveAndEnabled() const;

    template <typename T>
    T* GetComponent() const;
    template <typename T>
    T* GetComponentInChildren(bool includeInactive = false) const;
    template <typename T>
    T* GetComponentInParent() const;

    // Routines run on this component and end with it (destroyed or its object deactivated).
    RoutineHandle StartCoroutine(Routine routine);
    void StopCoroutine(const RoutineHandle& handle);
    void StopAllCoroutines();

    virtual void Awake() {}
    virtual void OnEnable() {}
    virtual void Start() {}
    virtual void Update() {}
    virtual void LateUpdate() {}
    virtual void OnDisable() {}
    virtual void OnDestroy() {}
    virtual void OnApplicationPause(bool) {}
    virtual void OnApplicationFocus(bool) {}
    virtual void OnApplicationQuit() {}
    // Called after the rectangle of this object changed size (layouts listen).
    virtual void OnRectTransformDimensionsChange() {}

    bool awoken() const { return awoken_; }
    bool started() const { return started_; }

protected:
    // Components that never update (transforms, images) leave the update list.
    bool wantsUpdate = true;

private:
    friend class GameObject;
    friend class World;
    GameObject* gameObject_ = nullptr;
    bool enabled_ = true;
    bool awoken_ = false;
    bool started_ = false;
    bool enableNotified_ = false;  // OnEnable delivered and not yet matched by OnDisable
    bool destroyRequested_ = false;
    bool awaitingBatch_ = false;  // made inside a construction batch that has not ended yet
    int updateSlot_ = -1;
};

}  // namespace Engine

#include "engine/scene/GameObject.h"

namespace Engine {
template <typename T>
T* Component::GetComponent() const {
    return gameObject_->GetComponent<T>();
}
template <typename T>
T* Component::GetComponentInChildren(bool includeInactive) const {
    return gameObject_->GetComponentInChildren<T>(includeInactive);
}
template <typename T>
T* Component::GetComponentInParent() const {
    return gameObject_->GetComponentInParent<T>();
}
}  // namespace Engine
