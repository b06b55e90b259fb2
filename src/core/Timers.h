#pragma once
#include <functional>

#include "engine/scene/Component.h"
#include "engine/scene/Routine.h"

namespace TuvoCore {

// Deferred actions. Each runs on `host` and ends, without running the action, when the host is
// destroyed or deactivated first.
class Timers {
public:
    static Engine::RoutineHandle SetTimer(Engine::Component* host, float duration, std::function<void()> action);
    static Engine::RoutineHandle ExecuteNextFrame(Engine::Component* host, std::function<void()> action);
    static Engine::RoutineHandle ExecuteAfterEndOfFrame(Engine::Component* host, std::function<void()> action);
};

}  // namespace TuvoCore
