/*
 * Reports a state slot that was read while no engine context was current. The message names the
 * state and the calling place; then the process either aborts with a stack or logs and returns, so
 * that the slot can carry on. The choice is fixed at compile time.
 */
#include "engine/base/StateSlot.h"

#include <execinfo.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <string>

#include "engine/base/Log.h"

#ifndef __has_feature
// Compilers without this test could not parse the condition below; answering 0 leaves the decision
// to the macros.
#define __has_feature(x) 0
#endif
#if defined(__SANITIZE_ADDRESS__) || defined(__SANITIZE_THREAD__) || __has_feature(address_sanitizer) || \
    __has_feature(thread_sanitizer)
#define TUVO_SANITIZED 1
#else
#define TUVO_SANITIZED 0
#endif

// Present in sanitizer runtimes only; it prints a symbolised stack. The name is the runtime's.
extern "C" void __sanitizer_print_stack_trace() __attribute__((weak));  // NOLINT(bugprone-reserved-identifier)

namespace Engine {
namespace {
#if !defined(NDEBUG) || TUVO_SANITIZED
constexpr bool kAborts = true;
#else
constexpr bool kAborts = false;
#endif

void PrintStack() {
    // A weak symbol has a null address when no runtime defines it, so it must be tested before the
    // call.
    if (__sanitizer_print_stack_trace) {
        __sanitizer_print_stack_trace();
        return;
    }
    void* frames[48];
    backtrace_symbols_fd(frames, backtrace(frames, 48), STDERR_FILENO);
}
}  // namespace

bool StateSlotFault::Aborts() { return kAborts; }

void StateSlotFault::UsedOutsideContext(const char* state, const Caller& caller, std::atomic<bool>& reported) {
    const std::string message = std::string("Engine state '") + state + "' used outside a live engine context by " +
                                caller.function + " (" + caller.file + ":" + std::to_string(caller.line) +
                                "): make an Engine::EngineContext first";
    if (kAborts) {
        std::fprintf(stderr, "[error] %s\n", message.c_str());
        PrintStack();
        std::abort();
    }
    // exchange returns the old value, so even with several threads only the first one logs for
    // this flag.
    if (!reported.exchange(true)) Log::Error(message);
}

}  // namespace Engine
