#include "engine/os/StopSignals.h"

#include <signal.h>

#include <iterator>

namespace Engine {
namespace {
// Closing the terminal or the session (SIGHUP) ends the run as a kill request or Ctrl+C does.
constexpr int kStopSignals[] = {SIGTERM, SIGINT, SIGHUP};
volatile sig_atomic_t g_requested = 0;
struct sigaction g_previous[std::size(kStopSignals)];
bool g_installed = false;

void OnStopSignal(int signal) {
    if (g_requested) {
        ::signal(signal, SIG_DFL);
        ::raise(signal);
        return;
    }
    g_requested = 1;
}
}  // namespace

void StopSignals::Install() {
    if (g_installed) return;
    struct sigaction action {};
    action.sa_handler = OnStopSignal;
    sigemptyset(&action.sa_mask);
    action.sa_flags = SA_RESTART;
    for (size_t i = 0; i < std::size(kStopSignals); ++i) sigaction(kStopSignals[i], &action, &g_previous[i]);
    g_installed = true;
}

void StopSignals::Restore() {
    if (!g_installed) return;
    for (size_t i = 0; i < std::size(kStopSignals); ++i) sigaction(kStopSignals[i], &g_previous[i], nullptr);
    g_installed = false;
}

bool StopSignals::Requested() { return g_requested != 0; }

void StopSignals::Clear() { g_requested = 0; }

}  // namespace Engine
