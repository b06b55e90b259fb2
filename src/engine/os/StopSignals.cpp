/*
 * Turns stop signals into a flag that is polled through Requested and reset with Clear. Install
 * and Restore swap the handlers, keeping the old ones in gPrevious between them.
 */
#include "engine/os/StopSignals.h"

#include <signal.h>

#include <iterator>

namespace Engine {
namespace {
// Closing the terminal or the session (SIGHUP) ends the run as a kill request or Ctrl+C does.
constexpr int kStopSignals[] = {SIGTERM, SIGINT, SIGHUP};
volatile sig_atomic_t gRequested = 0;
struct sigaction gPrevious[std::size(kStopSignals)];
bool gInstalled = false;

void OnStopSignal(int signal) {
    if (gRequested) {
        ::signal(signal, SIG_DFL);
        ::raise(signal);
        // The signal is blocked inside its own handler, so the raised one takes its default action
        // on return.
        return;
    }
    gRequested = 1;
}
}  // namespace

void StopSignals::Install() {
    // A second pass would save OnStopSignal itself as the previous handler.
    if (gInstalled) return;
    struct sigaction action {};
    action.sa_handler = OnStopSignal;
    sigemptyset(&action.sa_mask);
    action.sa_flags = SA_RESTART;
    for (size_t i = 0; i < std::size(kStopSignals); ++i) sigaction(kStopSignals[i], &action, &gPrevious[i]);
    gInstalled = true;
}

void StopSignals::Restore() {
    if (!gInstalled) return;
    for (size_t i = 0; i < std::size(kStopSignals); ++i) sigaction(kStopSignals[i], &gPrevious[i], nullptr);
    gInstalled = false;
}

bool StopSignals::Requested() { return gRequested != 0; }

void StopSignals::Clear() { gRequested = 0; }

}  // namespace Engine
