#pragma once

namespace Engine {

// SIGTERM, SIGINT and SIGHUP as a request to end the run: the handler only raises a flag, and the
// runner finishes the current frame and leaves the way a normal quit does (stored values
// written, workers stopped, exit 0). A second signal while the first is pending ends the
// process at once, so a stuck shutdown can still be interrupted.
class StopSignals {
public:
    // Takes over the three signals; the previous handlers are kept for Restore.
    static void Install();
    static void Restore();
    static bool Requested();
    // Forgets a request (a new run in the same process starts clean).
    static void Clear();
};

}  // namespace Engine
