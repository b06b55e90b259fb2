/*
 * Runs coroutines that pause on a wait and are resumed by the two Step methods. Start runs a
 * routine at once up to its first wait, Suspend records what it waits for, and a later step
 * resumes it when the wait is over. The slot's list shares ownership of the states, while a
 * RoutineHandle has to lock its reference to reach one. Stop and StopAll only flag a routine that
 * is running; Resume destroys it once it hands back control.
 */
#include "engine/scene/Routine.h"

#include <algorithm>
#include <exception>
#include <vector>

#include "engine/base/Log.h"
#include "engine/base/StateSlot.h"
#include "engine/base/Time.h"
#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/SceneStates.h"

namespace Engine {
namespace {

struct SchedulerData {
    std::vector<std::shared_ptr<RoutineState>> states;
    uint64_t nextId = 1;
    bool inEndOfFramePhase = false;
};

StateSlot<SchedulerData> slot{"RoutineScheduler"};

SchedulerData& Data() { return slot.Get(); }

// Can be called twice, as root is cleared the first time. The entry itself stays listed as
// finished until Compact, which keeps the indexes of a running loop valid.
void DestroyState(RoutineState& s) {
    if (s.root) {
        s.root.destroy();
        s.root = nullptr;
    }
    s.top = nullptr;
    s.finished = true;
}

bool HostAlive(const RoutineState& s) {
    // The life token is tested first because host is a plain pointer that must not be followed
    // once the component is gone.
    return s.hostLife && s.hostLife->alive && s.host->gameObject() && s.host->gameObject()->activeInHierarchy();
}

// Resumes the routine where it waits; afterwards it is either waiting again or finished.
void Resume(RoutineState& s) {
    s.running = true;
    s.kind = WaitKind::None;
    // top is the innermost waiting coroutine, which may be a child of root. When a child ends, its
    // parent goes on within this same call.
    s.top.resume();
    s.running = false;
    if (s.stopped || s.root.done()) DestroyState(s);
}

bool WaitOver(const RoutineState& s, int64_t frame) {
    // A wait begun in this frame cannot end in it, so even a predicate that is already true costs
    // one frame.
    if (s.suspendFrame >= frame) return false;
    switch (s.kind) {
        case WaitKind::NextFrame: return true;
        // The small margin keeps rounding in the summed time from delaying the wake-up by a frame.
        case WaitKind::Seconds: return Time::timeAsDouble() + 1e-9 >= s.wakeTime;
        case WaitKind::Until: return s.predicate && s.predicate();
        case WaitKind::While: return !(s.predicate && s.predicate());
        // EndOfFrame lands here too; StepEndOfFrame makes its own check.
        default: return false;
    }
}

void Compact() {
    auto& v = Data().states;
    v.erase(std::remove_if(v.begin(), v.end(), [](const auto& s) { return s->finished; }), v.end());
}

}  // namespace

Routine& Routine::operator=(Routine&& o) noexcept {
    if (this != &o) {
        if (handle_) handle_.destroy();
        handle_ = o.handle_;
        o.handle_ = nullptr;
    }
    return *this;
}

Routine::~Routine() {
    if (handle_) handle_.destroy();
}

void Routine::promise_type::unhandled_exception() noexcept {
    try {
        // Rethrowing inside the handler is how the exception's type is found. Nothing escapes, so
        // a parent that awaits this routine continues as after a normal end.
        std::rethrow_exception(std::current_exception());
    } catch (const std::exception& e) {
        Log::Error(std::string("A routine ended with an exception: ") + e.what());
    } catch (...) {
        Log::Error("A routine ended with an unknown exception");
    }
}

std::coroutine_handle<> Routine::FinalAwaiter::await_suspend(Handle h) noexcept {
    auto cont = h.promise().continuation;
    if (cont) return cont;
    // A root routine has no continuation; the no-op coroutine returns control to the resume() call
    // in Resume.
    return std::noop_coroutine();
}

std::coroutine_handle<> Routine::ChildAwaiter::await_suspend(Handle parent) noexcept {
    child.promise().continuation = parent;
    // The child shares its parent's state, so a wait inside it is recorded for the whole routine.
    // Returning the child starts it right away.
    child.promise().state = parent.promise().state;
    return child;
}

bool RoutineHandle::running() const {
    auto s = state_.lock();
    return s && !s->finished && !s->stopped;
}

RoutineHandle RoutineScheduler::Start(Component* host, Routine routine) {
    if (!routine.valid()) return {};
    auto state = std::make_shared<RoutineState>();
    state->id = Data().nextId++;
    state->host = host;
    state->hostLife = host->lifeToken();
    state->root = routine.release();
    state->root.promise().state = state.get();
    state->top = state->root;
    // Listed before the first run, so a StopAll called from the routine's own body already finds
    // it.
    Data().states.push_back(state);
    Resume(*state);
    return RoutineHandle(state);
}

void RoutineScheduler::Suspend(RoutineState* s, std::coroutine_handle<> at, WaitKind kind, double seconds,
                               std::function<bool()> predicate) {
    s->top = at;
    s->kind = kind;
    s->wakeTime = Time::timeAsDouble() + seconds;
    s->predicate = std::move(predicate);
    // Taking frame 10: a wait for the end of the frame made before that phase stores 9 and resumes
    // at the end of frame 10, while one made during the phase stores 10 and resumes in frame 11.
    s->suspendFrame = Time::frameCount();
    // A routine that waits for the end of the frame during that phase waits for the next one.
    if (kind == WaitKind::EndOfFrame && !Data().inEndOfFramePhase) s->suspendFrame = Time::frameCount() - 1;
}

void RoutineScheduler::Stop(const RoutineHandle& handle) {
    auto s = handle.state();
    if (!s || s->finished) return;
    s->stopped = true;
    if (!s->running) DestroyState(*s);
}

void RoutineScheduler::StopAll(Component* host) {
    for (auto& s : Data().states) {
        if (s->host != host || s->finished) continue;
        s->stopped = true;
        if (!s->running) DestroyState(*s);
    }
}

void RoutineScheduler::StepUpdate() {
    auto& states = Data().states;
    const int64_t frame = Time::frameCount();
    // Goes by index because a resumed routine may start others, and the push_back can move the
    // list's storage. Those new entries are reached in this pass but have suspended in this frame,
    // so they stay waiting.
    for (size_t i = 0; i < states.size(); ++i) {
        auto s = states[i];  // keeps the state alive while it runs
        if (s->finished || s->running) continue;
        // Tested before the kind of wait, so routines waiting for the end of the frame are dropped
        // here as well when their host is gone or inactive.
        if (!HostAlive(*s)) {
            DestroyState(*s);
            continue;
        }
        if (s->kind == WaitKind::EndOfFrame) continue;
        if (WaitOver(*s, frame)) Resume(*s);
    }
    Compact();
}

void RoutineScheduler::StepEndOfFrame() {
    auto& states = Data().states;
    const int64_t frame = Time::frameCount();
    // Suspend reads this flag, so it must be set for exactly the span of the loop.
    Data().inEndOfFramePhase = true;
    for (size_t i = 0; i < states.size(); ++i) {
        auto s = states[i];
        if (s->finished || s->running || s->kind != WaitKind::EndOfFrame) continue;
        if (!HostAlive(*s)) {
            DestroyState(*s);
            continue;
        }
        if (s->suspendFrame < frame) Resume(*s);
    }
    Data().inEndOfFramePhase = false;
    // Finished entries are erased only after the loop, as erasing inside it would shift the ones
    // still to visit.
    Compact();
}

int RoutineScheduler::RunningCount() {
    int n = 0;
    // A routine stopped from its own body still counts until it gives back control.
    for (auto& s : Data().states)
        if (!s->finished) ++n;
    return n;
}

std::unique_ptr<OwnedState> SceneStates::NewRoutines() { return slot.Fill(); }

void SceneStates::StopRoutines() {
    for (auto& s : Data().states) DestroyState(*s);
    Data().states.clear();
}

}  // namespace Engine
