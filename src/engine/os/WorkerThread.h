#pragma once
#include <atomic>
#include <functional>
#include <memory>
#include <string>
#include <thread>

namespace Engine {

// Runs one job on its own thread. The main thread polls IsDone() once a frame; after it reads
// true, everything the job wrote is visible to it (the flag is released after the job).
//
// While results are locked to frames (FrameLock: headless runs, tests), a job started in frame
// F reads done from frame F + FrameLock::kDeliveryFrames on, never earlier, and that frame
// waits for a job that is late (up to the lock's late limit). A window run sees a job done as
// soon as it is.
//
// Nobody waits on a worker for ever: the destructor asks a running job to stop and leaves it to
// end on its own (what it captured by value stays alive), and JoinAll() at quit waits a bounded
// time. Join() waits for the job; call it only once IsDone() or where waiting is intended.
class WorkerThread {
public:
    WorkerThread();
    ~WorkerThread();
    WorkerThread(const WorkerThread&) = delete;
    WorkerThread& operator=(const WorkerThread&) = delete;

    using StopFlag = std::atomic<bool>;

    // False when a job is still running; a finished worker can run another.
    bool Start(std::function<void()> job);
    // The job is handed its stop flag, to check between steps of a long piece of work.
    bool Start(std::function<void(const StopFlag& stop)> job);
    void RequestStop();
    bool IsDone() const;
    bool IsRunning() const;
    // Why the job failed (it threw), valid once IsDone(); empty after a clean run.
    const std::string& Error() const;
    void Join();

    // Asks every job to stop and waits at most `maxMs` for all of them (also those whose owner
    // is gone) to end; true when none runs any more. For quitting.
    static bool JoinAll(int maxMs);
    // Blocks until no worker's job is running, or for at most `maxMs`. For loops that step
    // frames far faster than a job can finish, so they wait on the job rather than count frames.
    static void WaitWhileAnyRuns(int maxMs);

private:
    struct Shared;
    bool Finished() const;
    static bool AnyRunsLocked();
    static bool AnyRuns();
    std::shared_ptr<Shared> shared_;
    std::thread thread_;
};

}  // namespace Engine
