/*
 * Runs each job on a std::thread that shares a small state block with its WorkerThread. The job's
 * thread stores the text of an exception, sets the done flag, then raises a global finish count
 * that wakes WaitWhileAnyRuns. Live workers stand in a mutex-guarded registry, which JoinAll and
 * AnyRuns walk. A finished thread stays joinable until Join.
 */
#include "engine/os/WorkerThread.h"

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <condition_variable>
#include <exception>
#include <mutex>
#include <vector>

#include "engine/base/Log.h"

namespace Engine {

struct WorkerThread::Shared {
    std::atomic<bool> done{false};
    std::atomic<bool> stop{false};
    std::string error;
};

namespace {

std::mutex& RegistryMutex() {
    static std::mutex m;
    return m;
}

std::vector<WorkerThread*>& Registry() {
    static std::vector<WorkerThread*> workers;
    return workers;
}

// Counts finished jobs, so a waiter that read the count before looking at the workers cannot
// miss a job that ends in between. Separate from the registry: JoinAll holds that one while
// jobs end.
struct Finishes {
    std::mutex mutex;
    std::condition_variable changed;
    uint64_t count = 0;
};

Finishes& JobFinishes() {
    static Finishes finishes;
    return finishes;
}

void NoteFinished() {
    Finishes& finishes = JobFinishes();
    {
        std::lock_guard lock(finishes.mutex);
        ++finishes.count;
    }
    finishes.changed.notify_all();
}

bool AnyRuns() {
    std::lock_guard lock(RegistryMutex());
    return std::any_of(Registry().begin(), Registry().end(), [](const WorkerThread* w) { return w->IsRunning(); });
}

}  // namespace

WorkerThread::WorkerThread() : shared_(std::make_shared<Shared>()) {
    std::lock_guard lock(RegistryMutex());
    Registry().push_back(this);
}

WorkerThread::~WorkerThread() {
    RequestStop();
    Join();
    std::lock_guard lock(RegistryMutex());
    auto& workers = Registry();
    workers.erase(std::remove(workers.begin(), workers.end(), this), workers.end());
}

bool WorkerThread::Start(std::function<void()> job) {
    // Wrapping an empty function would give a non-empty one that throws when called; passed on
    // empty, it becomes a job that does nothing and ends without an error.
    if (!job) return Start(std::function<void(const StopFlag&)>());
    return Start([job = std::move(job)](const StopFlag&) { job(); });
}

bool WorkerThread::Start(std::function<void(const StopFlag& stop)> job) {
    if (IsRunning()) return false;
    // Assigning to a std::thread that is still joinable ends the program, so the finished one is
    // joined first.
    Join();
    shared_->error.clear();
    shared_->stop.store(false, std::memory_order_relaxed);
    shared_->done.store(false, std::memory_order_relaxed);
    thread_ = std::thread([shared = shared_, job = std::move(job)] {
        try {
            if (job) job(shared->stop);
        } catch (const std::exception& e) {
            shared->error = e.what();
        } catch (...) {
            shared->error = "unknown exception";
        }
        // Set after the error text, so a reader that sees done also sees the text, and before the
        // count, so a woken waiter finds this job over.
        shared->done.store(true, std::memory_order_release);
        NoteFinished();
    });
    return true;
}

void WorkerThread::RequestStop() { shared_->stop.store(true, std::memory_order_relaxed); }

bool WorkerThread::IsDone() const { return shared_->done.load(std::memory_order_acquire); }

bool WorkerThread::IsRunning() const { return thread_.joinable() && !IsDone(); }

const std::string& WorkerThread::Error() const { return shared_->error; }

void WorkerThread::Join() {
    if (!thread_.joinable()) return;
    thread_.join();
    if (!shared_->error.empty()) Log::Error("A worker job failed: " + shared_->error);
}

void WorkerThread::JoinAll() {
    std::lock_guard lock(RegistryMutex());
    // All flags go up before the first join, so the jobs wind down side by side.
    for (WorkerThread* worker : Registry()) worker->RequestStop();
    for (WorkerThread* worker : Registry()) worker->Join();
}

void WorkerThread::WaitWhileAnyRuns(int maxMs) {
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(maxMs);
    Finishes& finishes = JobFinishes();
    std::unique_lock lock(finishes.mutex);
    for (;;) {
        const uint64_t seen = finishes.count;
        // JoinAll holds the registry while jobs end, and an ending job takes this mutex; keeping
        // it during AnyRuns could deadlock.
        lock.unlock();
        const bool runs = AnyRuns();
        lock.lock();
        if (!runs) return;
        // If the count was 5 and a job ends during the check, it is 6 here and the loop looks
        // again at once. The deadline is fixed before the loop, so wake-ups do not extend it.
        if (!finishes.changed.wait_until(lock, deadline, [&] { return finishes.count != seen; })) return;
    }
}

}  // namespace Engine
