#include "engine/os/WorkerThread.h"

#include <algorithm>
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
    if (!job) return Start(std::function<void(const StopFlag&)>());
    return Start([job = std::move(job)](const StopFlag&) { job(); });
}

bool WorkerThread::Start(std::function<void(const StopFlag& stop)> job) {
    if (IsRunning()) return false;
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
        shared->done.store(true, std::memory_order_release);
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
    for (WorkerThread* worker : Registry()) worker->RequestStop();
    for (WorkerThread* worker : Registry()) worker->Join();
}

}  // namespace Engine
