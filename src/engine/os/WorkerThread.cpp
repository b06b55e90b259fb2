#include "engine/os/WorkerThread.h"

#include <algorithm>
#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <exception>
#include <mutex>
#include <vector>

#include "engine/base/Log.h"
#include "engine/os/FrameLock.h"

namespace Engine {

struct WorkerThread::Shared {
    std::atomic<bool> done{false};
    std::atomic<bool> stop{false};
    std::string error;
    // The main thread's view, under the frame lock.
    uint64_t dueFrame = 0;
    bool delivered = false;
    bool late = false;  // waited out once: reported when it ends, not waited for again
};

namespace {

using Clock = std::chrono::steady_clock;

// A thread whose worker was destroyed while its job ran. Held until the job ends; never freed
// at exit, so a job still running then does not end the process through std::thread's
// destructor.
struct Orphan {
    std::thread thread;
    std::shared_ptr<std::atomic<bool>> done;  // parts of the job's shared state, which they keep alive
    std::shared_ptr<std::atomic<bool>> stop;
};

std::mutex& RegistryMutex() {
    static std::mutex m;
    return m;
}

std::vector<WorkerThread*>& Registry() {
    static std::vector<WorkerThread*> workers;
    return workers;
}

std::vector<Orphan>& Orphans() {
    static auto* orphans = new std::vector<Orphan>();
    return *orphans;
}

// Holding the registry's lock: joins the orphans whose job has ended.
void ReapOrphans() {
    auto& orphans = Orphans();
    for (auto it = orphans.begin(); it != orphans.end();) {
        if (it->done->load(std::memory_order_acquire)) {
            it->thread.join();
            it = orphans.erase(it);
        } else {
            ++it;
        }
    }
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

// Until `done` is set or the deadline passes; true when it is set.
bool WaitForDone(const std::atomic<bool>& done, Clock::time_point deadline) {
    Finishes& finishes = JobFinishes();
    std::unique_lock lock(finishes.mutex);
    return finishes.changed.wait_until(lock, deadline, [&] { return done.load(std::memory_order_acquire); });
}

}  // namespace

// Holding the registry's lock; whether a job runs now, whatever the frame lock reports.
bool WorkerThread::AnyRunsLocked() {
    const auto& orphans = Orphans();
    const bool orphanRuns = std::any_of(orphans.begin(), orphans.end(),
                                        [](const Orphan& o) { return !o.done->load(std::memory_order_acquire); });
    return orphanRuns || std::any_of(Registry().begin(), Registry().end(),
                                     [](const WorkerThread* w) { return w->thread_.joinable() && !w->Finished(); });
}

bool WorkerThread::AnyRuns() {
    std::lock_guard lock(RegistryMutex());
    return AnyRunsLocked();
}

WorkerThread::WorkerThread() : shared_(std::make_shared<Shared>()) {
    std::lock_guard lock(RegistryMutex());
    Registry().push_back(this);
}

WorkerThread::~WorkerThread() {
    RequestStop();
    std::lock_guard lock(RegistryMutex());
    auto& workers = Registry();
    workers.erase(std::remove(workers.begin(), workers.end(), this), workers.end());
    ReapOrphans();
    if (!thread_.joinable()) return;
    if (Finished())
        thread_.join();
    else
        Orphans().push_back({std::move(thread_), std::shared_ptr<std::atomic<bool>>(shared_, &shared_->done),
                             std::shared_ptr<std::atomic<bool>>(shared_, &shared_->stop)});
}

bool WorkerThread::Start(std::function<void()> job) {
    // Wrapping an empty function would give a non-empty one that throws when called; passed on
    // empty, it becomes a job that does nothing and ends without an error.
    if (!job) return Start(std::function<void(const StopFlag&)>());
    return Start([job = std::move(job)](const StopFlag&) { job(); });
}

bool WorkerThread::Start(std::function<void(const StopFlag& stop)> job) {
    if (IsRunning()) return false;
    Join();
    shared_->error.clear();
    shared_->stop.store(false, std::memory_order_relaxed);
    shared_->done.store(false, std::memory_order_relaxed);
    shared_->dueFrame = FrameLock::DueFrame();
    shared_->delivered = false;
    shared_->late = false;
    thread_ = std::thread([shared = shared_, job = std::move(job)] {
        try {
            if (job) job(shared->stop);
        } catch (const std::exception& e) {
            shared->error = e.what();
        } catch (...) {
            shared->error = "unknown exception";
        }
        shared->done.store(true, std::memory_order_release);
        NoteFinished();
    });
    return true;
}

void WorkerThread::RequestStop() { shared_->stop.store(true, std::memory_order_relaxed); }

bool WorkerThread::Finished() const { return shared_->done.load(std::memory_order_acquire); }

bool WorkerThread::IsDone() const {
    Shared& s = *shared_;
    if (s.delivered) return true;
    if (!FrameLock::locked() || s.late || !thread_.joinable()) return s.delivered = Finished();
    if (!FrameLock::IsDue(s.dueFrame)) return false;
    if (!Finished() && !WaitForDone(s.done, FrameLock::LateDeadline())) {
        FrameLock::ReportLate("A background job");
        s.late = true;
        return false;
    }
    return s.delivered = true;
}

bool WorkerThread::IsRunning() const { return thread_.joinable() && !IsDone(); }

const std::string& WorkerThread::Error() const { return shared_->error; }

void WorkerThread::Join() {
    if (!thread_.joinable()) return;
    thread_.join();
    shared_->delivered = true;
    if (!shared_->error.empty()) Log::Error("A worker job failed: " + shared_->error);
}

bool WorkerThread::JoinAll(int maxMs) {
    {
        std::lock_guard lock(RegistryMutex());
        for (WorkerThread* worker : Registry()) worker->RequestStop();
        for (Orphan& orphan : Orphans()) orphan.stop->store(true, std::memory_order_relaxed);
    }
    WaitWhileAnyRuns(maxMs);
    std::lock_guard lock(RegistryMutex());
    for (WorkerThread* worker : Registry())
        if (worker->Finished()) worker->Join();
    ReapOrphans();
    return !AnyRunsLocked();
}

void WorkerThread::WaitWhileAnyRuns(int maxMs) {
    const auto deadline = Clock::now() + std::chrono::milliseconds(maxMs);
    Finishes& finishes = JobFinishes();
    std::unique_lock lock(finishes.mutex);
    for (;;) {
        const uint64_t seen = finishes.count;
        lock.unlock();
        const bool runs = AnyRuns();
        lock.lock();
        if (!runs) return;
        if (!finishes.changed.wait_until(lock, deadline, [&] { return finishes.count != seen; })) return;
    }
}

}  // namespace Engine
