#pragma once
#include <chrono>
#include <cstdint>
#include <string>

namespace Engine {

// Runs stepped by a fixed frame (headless, tests) lock the results of background work to
// frames, so that a run replays the same whatever the machine's speed or load: work handed over
// in frame F (a worker's job, a web request) is reported from frame F + kDeliveryFrames on,
// never earlier, and that frame waits for work that is late. It waits at most the late limit:
// then it says so and the work is reported when it ends. Window runs, paced by the clock, see
// results as soon as they are ready. Main thread only.
class FrameLock {
public:
    static constexpr int kDeliveryFrames = 2;
    static constexpr int kDefaultLateLimitMs = 30000;

    // An engine context starts locked; a runner pacing a window unlocks it.
    static void SetLocked(bool locked);
    static bool locked();
    // Counts a frame (the frame loop, first thing in each).
    static void BeginFrame();

    // The frame from which work handed over now is reported.
    static uint64_t DueFrame();
    // Work due at `dueFrame` may be reported now: unlocked, or that frame has come.
    static bool IsDue(uint64_t dueFrame);

    // How long a frame waits for late work (tests of work that never ends shorten it).
    static void SetLateLimit(int ms);
    static std::chrono::steady_clock::time_point LateDeadline();
    // Logs that `what` is late and frames go on without it.
    static void ReportLate(const std::string& what);
};

}  // namespace Engine
