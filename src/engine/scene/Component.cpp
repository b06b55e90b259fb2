/*
 * Answers a component's questions about its owner through gameObject_ and passes changes on:
 * enabling goes to World, routines go to RoutineScheduler with this component as their host.
 */
#include "engine/scene/Component.h"

#include "engine/base/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/RectTransform.h"
#include "engine/scene/World.h"

namespace Engine {

Component::Component() = default;
Component::~Component() = default;

RectTransform* Component::transform() const { return gameObject_ ? gameObject_->transform() : nullptr; }

const std::string& Component::tag() const { return gameObject_->tag; }

bool Component::CompareTag(const std::string& t) const { return gameObject_ && gameObject_->tag == t; }

void Component::SetEnabled(bool enabled) {
    // An unchanged value stops here, so World hears only of real flips.
    if (enabled_ == enabled) return;
    enabled_ = enabled;
    World::OnEnabledChanged(this);
}

bool Component::isActiveAndEnabled() const { return enabled_ && gameObject_ && gameObject_->activeInHierarchy(); }

RoutineHandle Component::StartCoroutine(Routine routine) {
    // Without an active owner the caller gets an empty handle, and the unstarted routine is freed
    // with the parameter.
    if (!gameObject_ || !gameObject_->activeInHierarchy()) {
        Log::Warning("A routine cannot start on an inactive object", gameObject_);
        return {};
    }
    return RoutineScheduler::Start(this, std::move(routine));
}

void Component::StopCoroutine(const RoutineHandle& handle) { RoutineScheduler::Stop(handle); }

void Component::StopAllCoroutines() { RoutineScheduler::StopAll(this); }

}  // namespace Engine
