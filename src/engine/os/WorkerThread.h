#pragma once
#include <atomic>
#include <functional>
#include <memory>
#include <string>
#include <thread>

namespace Engine {

// Runs one job on its own thread. The main thread polls IsDone() once a frame; after it reads
// true, everything the job wrote is visible to it (the flag is released after the job). The
// thread is joined by Join(), by the destructor, or for every worker alive by JoinAll() at quit.
// The destructor and JoinAll() first raise the job's stop flag, so a long job that checks it
// never holds up quitting.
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

    static void JoinAll();
    // Blocks until no worker's job is running, or for at most `maxMs`. For loops that step
    // frames far faster than a job can finish, so they wait on the job rather than count frames.
    static void WaitWhileAnyRuns(int maxMs);

private:
    struct Shared;
    std::shared_ptr<Shared> shared_;
    std::thread thread_;
};

}  // namespace Engine
