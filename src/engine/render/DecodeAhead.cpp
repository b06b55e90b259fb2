#include "engine/render/DecodeAhead.h"

#include <condition_variable>
#include <deque>
#include <mutex>
#include <thread>
#include <vector>

namespace Engine {
namespace {

struct Worker {
    std::mutex mutex;
    std::condition_variable wake, idle;
    std::deque<std::weak_ptr<PendingPixels>> queue;
    std::vector<std::weak_ptr<PendingPixels>> waiting;  // decoded here, maybe not taken yet
    std::thread thread;
    bool enabled = true;
    bool stop = false;
    bool busy = false;

    ~Worker() {
        {
            std::lock_guard<std::mutex> lock(mutex);
            stop = true;
            queue.clear();
        }
        wake.notify_all();
        if (thread.joinable()) thread.join();
    }

    // Holding `mutex`: the bytes decoded here that nobody has taken.
    size_t WaitingBytes() {
        size_t bytes = 0;
        std::vector<std::weak_ptr<PendingPixels>> still;
        for (auto& weak : waiting) {
            auto pixels = weak.lock();
            const size_t b = pixels ? pixels->waitingBytes() : 0;
            if (b > 0) still.push_back(weak);
            bytes += b;
        }
        waiting.swap(still);
        return bytes;
    }

    bool MayDecode() { return !queue.empty() && WaitingBytes() < DecodeAhead::kWaitingBudget; }

    void Run() {
        std::unique_lock<std::mutex> lock(mutex);
        while (!stop) {
            if (!MayDecode()) {
                busy = false;
                idle.notify_all();
                // A new picture in the queue or one taken from the budget wakes it.
                wake.wait(lock);
                continue;
            }
            busy = true;
            std::weak_ptr<PendingPixels> next = queue.front();
            queue.pop_front();
            auto pixels = next.lock();
            if (!pixels) continue;
            lock.unlock();
            const bool decoded = pixels->DecodeAhead();
            pixels.reset();  // the texture may go while this waits for the lock
            lock.lock();
            if (decoded) waiting.push_back(next);
        }
        busy = false;
        idle.notify_all();
    }
};

// Destroyed at exit, which stops and joins the thread.
Worker& W() {
    static Worker worker;
    return worker;
}

// Through the lock, so a worker between its budget check and its wait still hears it.
void WakeWorker() {
    Worker& w = W();
    { std::lock_guard<std::mutex> lock(w.mutex); }
    w.wake.notify_one();
}

}  // namespace

void DecodeAhead::Queue(std::weak_ptr<PendingPixels> pixels) {
    Worker& w = W();
    {
        std::lock_guard<std::mutex> lock(w.mutex);
        if (!w.enabled || w.stop) return;
        w.queue.push_back(std::move(pixels));
        if (!w.thread.joinable()) {
            PendingPixels::SetTakenListener(WakeWorker);
            w.thread = std::thread([&w] { w.Run(); });
        }
    }
    w.wake.notify_one();
}

void DecodeAhead::SetEnabled(bool enabled) {
    Worker& w = W();
    std::unique_lock<std::mutex> lock(w.mutex);
    w.enabled = enabled;
    if (enabled) return;
    w.queue.clear();
    // What it decodes right now lands; nothing after it.
    w.idle.wait(lock, [&w] { return !w.busy; });
}

bool DecodeAhead::enabled() {
    Worker& w = W();
    std::lock_guard<std::mutex> lock(w.mutex);
    return w.enabled;
}

void DecodeAhead::WaitUntilIdle() {
    Worker& w = W();
    std::unique_lock<std::mutex> lock(w.mutex);
    if (!w.thread.joinable()) return;
    w.wake.notify_all();
    w.idle.wait(lock, [&w] { return !w.busy && !w.MayDecode(); });
}

}  // namespace Engine
