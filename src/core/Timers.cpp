/*
 * Runs an action later by wrapping it in a small routine that waits once and then calls it. The
 * host starts the routine, so it must not be null, and the action must not be empty.
 */
#include "core/Timers.h"

#include <utility>

namespace TuvoCore {

namespace {
// The action is taken by value, here and below, so the routine owns it while it waits; a reference
// could outlive the caller's function.
Engine::Routine WaitSecondsThen(float duration, std::function<void()> action) {
    co_await Engine::Seconds{duration};
    action();
}
Engine::Routine WaitFrameThen(std::function<void()> action) {
    co_await Engine::NextFrame{};
    action();
}
Engine::Routine WaitEndOfFrameThen(std::function<void()> action) {
    co_await Engine::EndOfFrame{};
    action();
}
}  // namespace

Engine::RoutineHandle Timers::SetTimer(Engine::Component* host, float duration, std::function<void()> action) {
    return host->StartCoroutine(WaitSecondsThen(duration, std::move(action)));
}

Engine::RoutineHandle Timers::ExecuteNextFrame(Engine::Component* host, std::function<void()> action) {
    return host->StartCoroutine(WaitFrameThen(std::move(action)));
}

Engine::RoutineHandle Timers::ExecuteAfterEndOfFrame(Engine::Component* host, std::function<void()> action) {
    return host->StartCoroutine(WaitEndOfFrameThen(std::move(action)));
}

}  // namespace TuvoCore
