/*
 * Turns SIGTERM and SIGINT into a flag that the program polls with Requested. Install saves the
 * earlier handlers and Restore puts them back; the flag survives Restore until Clear resets it.
 */
#include "engine/os/StopSignals.h"

#include <signal.h>

namespace Engine {
namespace {
// This type can be written in a signal handler and read by the interrupted code without a torn
// value.
volatile sig_atomic_t g_requested = 0;
struct sigaction g_previousTerm;
struct sigaction g_previousInt;
bool g_installed = false;

void OnStopSignal(int signal) {
    // With the default action back in place, the raised signal ends the process once this handler
    // returns, as the signal is blocked while it runs.
    if (g_requested) {
        ::signal(signal, SIG_DFL);
        ::raise(signal);
        return;
    }
    g_requested = 1;
}
}  // namespace

void StopSignals::Install() {
    // A second pass would save our own handler as the previous one and lose the original.
    if (g_installed) return;
    struct sigaction action {};
    action.sa_handler = OnStopSignal;
    sigemptyset(&action.sa_mask);
    // Restartable system calls interrupted by the signal resume instead of failing with EINTR.
    action.sa_flags = SA_RESTART;
    sigaction(SIGTERM, &action, &g_previousTerm);
    sigaction(SIGINT, &action, &g_previousInt);
    g_installed = true;
}

void StopSignals::Restore() {
    if (!g_installed) return;
    sigaction(SIGTERM, &g_previousTerm, nullptr);
    sigaction(SIGINT, &g_previousInt, nullptr);
    g_installed = false;
}

bool StopSignals::Requested() { return g_requested != 0; }

void StopSignals::Clear() { g_requested = 0; }

}  // namespace Engine
