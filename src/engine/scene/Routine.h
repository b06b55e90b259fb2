#pragma once
#include <coroutine>
#include <cstdint>
#include <functional>
#include <memory>
#include <type_traits>

#include "engine/base/Object.h"

namespace Engine {

class Component;
struct RoutineState;

// Waits a routine can co_await.
struct NextFrame {};
struct EndOfFrame {};
struct Seconds {
    double seconds = 0;  // scaled game time
};
// g++ 12 destroys a temporary in a co_await operand twice. A closure whose captures own
// something (a shared_ptr, a Ref, a string) would then be freed while the wait still holds a
// copy, so temporary predicates may capture only plain values and pointers; a named
// predicate (an lvalue) is safe.
template <typename F>
constexpr bool kSafePredicate =
    std::is_lvalue_reference_v<F> || std::is_trivially_destructible_v<std::remove_cvref_t<F>>;

// Keeps a constructor from a callable off the copy and move of its own class.
template <typename F, typename Self>
using NotSelf = std::enable_if_t<!std::is_same_v<std::remove_cvref_t<F>, Self>>;

struct WaitUntil {
    template <typename F, typename = NotSelf<F, WaitUntil>>
    explicit WaitUntil(F&& f) : predicate(std::forward<F>(f)) {
        static_assert(kSafePredicate<F>, "capture only pointers and plain values, or name the predicate first");
    }
    std::function<bool()> predicate;
};
struct WaitWhile {
    template <typename F, typename = NotSelf<F, WaitWhile>>
    explicit WaitWhile(F&& f) : predicate(std::forward<F>(f)) {
        static_assert(kSafePredicate<F>, "capture only pointers and plain values, or name the predicate first");
    }
    std::function<bool()> predicate;
};

enum class WaitKind { None, NextFrame, EndOfFrame, Seconds, Until, While };

// A routine: a C++20 coroutine that runs across frames on a host component. It starts when
// handed to Component::StartCoroutine and runs at once until its first wait. A routine can
// co_await another routine, which then runs inside it.
class Routine {
public:
    struct promise_type;
    using Handle = std::coroutine_handle<promise_type>;

    struct FinalAwaiter {
        bool await_ready() noexcept { return false; }
        std::coroutine_handle<> await_suspend(Handle h) noexcept;
        void await_resume() noexcept {}
    };

    template <typename W>
    struct WaitAwaiter {
        W wait;
        bool await_ready() const noexcept { return false; }
        void await_suspend(Handle h);
        void await_resume() const noexcept {}
    };

    struct promise_type {
        std::coroutine_handle<> continuation;
        RoutineState* state = nullptr;
        Routine get_return_object() { return Routine(Handle::from_promise(*this)); }
        std::suspend_always initial_suspend() noexcept { return {}; }
        FinalAwaiter final_suspend() noexcept { return {}; }
        void return_void() noexcept {}
        void unhandled_exception() noexcept;
        WaitAwaiter<NextFrame> await_transform(NextFrame w) { return {w}; }
        WaitAwaiter<EndOfFrame> await_transform(EndOfFrame w) { return {w}; }
        WaitAwaiter<Seconds> await_transform(Seconds w) { return {w}; }
        WaitAwaiter<WaitUntil> await_transform(WaitUntil&& w) { return {std::move(w)}; }
        WaitAwaiter<WaitWhile> await_transform(WaitWhile&& w) { return {std::move(w)}; }
        Routine&& await_transform(Routine&& child) { return std::move(child); }
    };

    struct ChildAwaiter {
        Handle child;
        bool await_ready() const noexcept { return !child || child.done(); }
        std::coroutine_handle<> await_suspend(Handle parent) noexcept;
        void await_resume() const noexcept {}
    };

    Routine() = default;
    explicit Routine(Handle h) : handle_(h) {}
    Routine(Routine&& o) noexcept : handle_(o.handle_) { o.handle_ = nullptr; }
    Routine& operator=(Routine&& o) noexcept;
    Routine(const Routine&) = delete;
    Routine& operator=(const Routine&) = delete;
    ~Routine();

    ChildAwaiter operator co_await() && noexcept { return ChildAwaiter{handle_}; }
    Handle release() {
        Handle h = handle_;
        handle_ = nullptr;
        return h;
    }
    bool valid() const { return static_cast<bool>(handle_); }

private:
    Handle handle_ = nullptr;
};

// Scheduler state of one running routine (its outermost coroutine and where it waits).
struct RoutineState {
    uint64_t id = 0;
    Component* host = nullptr;
    std::shared_ptr<LifeToken> hostLife;
    Routine::Handle root = nullptr;
    std::coroutine_handle<> top = nullptr;
    WaitKind kind = WaitKind::None;
    double wakeTime = 0;
    std::function<bool()> predicate;
    int64_t suspendFrame = 0;
    bool running = false;
    bool stopped = false;
    bool finished = false;
};

// Identifies a started routine so it can be stopped; reads as finished once it has ended.
class RoutineHandle {
public:
    RoutineHandle() = default;
    explicit RoutineHandle(std::weak_ptr<RoutineState> s) : state_(std::move(s)) {}
    bool running() const;
    std::shared_ptr<RoutineState> state() const { return state_.lock(); }
    explicit operator bool() const { return running(); }

private:
    std::weak_ptr<RoutineState> state_;
};

// Runs the routines of every component.
class RoutineScheduler {
public:
    static RoutineHandle Start(Component* host, Routine routine);
    static void Stop(const RoutineHandle& handle);
    static void StopAll(Component* host);
    // Resumes routines whose wait is over; called by the frame loop after Update.
    static void StepUpdate();
    // Resumes routines waiting for the end of the frame.
    static void StepEndOfFrame();
    static int RunningCount();

    // Used by the awaiters.
    static void Suspend(RoutineState* state, std::coroutine_handle<> at, WaitKind kind, double seconds,
                        std::function<bool()> predicate);
};

template <typename W>
void Routine::WaitAwaiter<W>::await_suspend(Handle h) {
    RoutineState* s = h.promise().state;
    if constexpr (std::is_same_v<W, NextFrame>)
        RoutineScheduler::Suspend(s, h, WaitKind::NextFrame, 0, nullptr);
    else if constexpr (std::is_same_v<W, EndOfFrame>)
        RoutineScheduler::Suspend(s, h, WaitKind::EndOfFrame, 0, nullptr);
    else if constexpr (std::is_same_v<W, Seconds>)
        RoutineScheduler::Suspend(s, h, WaitKind::Seconds, wait.seconds, nullptr);
    else if constexpr (std::is_same_v<W, WaitUntil>)
        RoutineScheduler::Suspend(s, h, WaitKind::Until, 0, std::move(wait.predicate));
    else
        RoutineScheduler::Suspend(s, h, WaitKind::While, 0, std::move(wait.predicate));
}

}  // namespace Engine
