#include "engine/raster/DecodeAhead.h"

#include <chrono>
#include <condition_variable>
#include <deque>
#include <mutex>
#include <thread>
#include <vector>

#include "engine/os/FrameLock.h"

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
    bool exited = false;
    // A sleeping worker looks at its queue again only when told to. Runs locked to frames tell
    // it at the start of a frame only, so what it decodes does not depend on when in the frame
    // a picture was queued or taken.
    bool go = false;
    bool goAtNextFrame = false;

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
                wake.wait(lock, [this] { return go || stop; });
                go = false;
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
        exited = true;
        idle.notify_all();
    }

    // Holding `mutex`.
    void Tell() {
        if (FrameLock::locked()) {
            goAtNextFrame = true;
            return;
        }
        go = true;
        wake.notify_one();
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
    std::lock_guard<std::mutex> lock(w.mutex);
    w.Tell();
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
        w.Tell();
    }
}

void DecodeAhead::BeginFrame() {
    Worker& w = W();
    std::lock_guard<std::mutex> lock(w.mutex);
    if (!w.goAtNextFrame) return;
    w.goAtNextFrame = false;
    w.go = true;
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
    w.go = true;
    w.wake.notify_all();
    w.idle.wait(lock, [&w] { return !w.busy && !w.MayDecode(); });
}

bool DecodeAhead::StopWithin(int maxMs) {
    Worker& w = W();
    std::unique_lock<std::mutex> lock(w.mutex);
    w.stop = true;
    w.queue.clear();
    if (!w.thread.joinable()) return true;
    w.wake.notify_all();
    if (!w.idle.wait_for(lock, std::chrono::milliseconds(maxMs), [&w] { return w.exited; })) return false;
    lock.unlock();
    w.thread.join();
    lock.lock();
    w.stop = w.exited = false;  // a later queue starts a new one
    return true;
}

}  // namespace Engine
