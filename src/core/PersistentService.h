#pragma once
#include "engine/base/Ref.h"
#include "engine/scene/GameObject.h"

namespace TuvoCore {

// The rule every persistent service follows when its object is created: the first one becomes
// `instance()` and survives every later scene load; any later copy destroys its own object.
// `instance()` is this run's (GameSession): it goes with the run and is never cleared before.
class PersistentService {
public:
    // True when `self` is the instance (now or already); false when its object was destroyed.
    template <typename T>
    static bool Claim(Engine::Ref<T>& instance, T* self) {
        if (!instance) {
            instance = self;
            Engine::DontDestroyOnLoad(self->gameObject());
            return true;
        }
        if (instance.get() == self) return true;
        Engine::Destroy(self->gameObject());
        return false;
    }
};

}  // namespace TuvoCore
