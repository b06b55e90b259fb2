/*
 * Cuts a range into pieces and runs them at the same time on the calling thread and a pool of
 * helpers. ParallelSplit::Run picks the number of pieces and runs a single piece directly;
 * otherwise Pool::Run publishes the job under mutex_, wakes the helpers, does piece 0 itself and
 * waits for pending_ to reach zero. Helper i takes piece i, so there is no queue. A part must not
 * start another split run, since the outer one still holds runMutex_.
 */
#include "engine/os/ParallelSplit.h"

#include <algorithm>
#include <atomic>
#include <condition_variable>
#include <mutex>
#include <thread>
#include <vector>

#if defined(__linux__)
#include <sched.h>
#endif

namespace Engine {
namespace {
constexpr int kMaxThreads = 4;

// Helper threads that each take one piece of the current run.
class Pool {
public:
    ~Pool() {
        {
            // Setting the flag under the lock keeps a helper from missing it between its check and
            // its sleep, which would make the join below hang.
            std::lock_guard lock(mutex_);
            quit_ = true;
        }
        wake_.notify_all();
        for (std::thread& t : threads_) t.join();
    }

    void Run(int count, int pieces, const ParallelSplit::Part& part) {
        // Held for the whole run, because the job fields describe one job at a time and Grow
        // changes threads_.
        std::lock_guard turn(runMutex_);
        Grow(pieces - 1);
        {
            std::lock_guard lock(mutex_);
            // A borrowed pointer is enough, since this call does not return until the helpers have
            // finished with it.
            part_ = &part;
            count_ = count;
            pieces_ = pieces;
            pending_ = pieces - 1;
            ++generation_;
        }
        wake_.notify_all();
        RunPiece(part, count, pieces, 0);
        std::unique_lock lock(mutex_);
        done_.wait(lock, [&] { return pending_ == 0; });
        part_ = nullptr;
    }

private:
    static void RunPiece(const ParallelSplit::Part& part, int count, int pieces, int index) {
        // Neighbouring pieces share a bound, so there are no gaps: 10 items in 3 pieces give 0-3,
        // 3-6 and 6-10. The wide product keeps count * index from overflowing.
        const int begin = static_cast<int>(static_cast<long long>(count) * index / pieces);
        const int end = static_cast<int>(static_cast<long long>(count) * (index + 1) / pieces);
        if (begin < end) part(begin, end);
    }

    void Grow(int helpers) {
        while (static_cast<int>(threads_.size()) < helpers) {
            // Helpers count from 1 because piece 0 belongs to the calling thread.
            const int index = static_cast<int>(threads_.size()) + 1;
            threads_.emplace_back([this, index] { Serve(index); });
        }
    }

    void Serve(int index) {
        unsigned seen = 0;
        std::unique_lock lock(mutex_);
        for (;;) {
            wake_.wait(lock, [&] { return quit_ || generation_ != seen; });
            if (quit_) return;
            seen = generation_;
            // A new helper starts with seen at 0 and may wake for a run that is already over. Its
            // index is at least that run's pieces_, so it skips it and leaves pending_ alone.
            if (index >= pieces_) continue;
            const ParallelSplit::Part* part = part_;
            const int count = count_, pieces = pieces_;
            // The work runs unlocked so that pieces can overlap in time; the job fields were
            // copied first.
            lock.unlock();
            RunPiece(*part, count, pieces, index);
            lock.lock();
            if (--pending_ == 0) done_.notify_one();
        }
    }

    std::mutex runMutex_;
    std::mutex mutex_;
    std::condition_variable wake_, done_;
    std::vector<std::thread> threads_;
    const ParallelSplit::Part* part_ = nullptr;
    int count_ = 0, pieces_ = 0, pending_ = 0;
    unsigned generation_ = 0;
    bool quit_ = false;
};

Pool& ThePool() {
    static Pool pool;
    return pool;
}

std::atomic<int> chosenThreads{0};
}  // namespace

int ParallelSplit::UsableCores() {
#if defined(__linux__)
    cpu_set_t set;
    CPU_ZERO(&set);
    if (sched_getaffinity(0, sizeof set, &set) == 0) return std::max(1, CPU_COUNT(&set));
#endif
    return std::max(1, static_cast<int>(std::thread::hardware_concurrency()));
}

int ParallelSplit::Threads() {
    const int chosen = chosenThreads.load(std::memory_order_relaxed);
    if (chosen > 0) return chosen;
    // Worked out once, so a later change of the process's affinity has no effect on this number.
    static const int cores = std::min(kMaxThreads, UsableCores());
    return cores;
}

void ParallelSplit::SetThreads(int threads) {
    chosenThreads.store(std::clamp(threads, 0, kMaxThreads), std::memory_order_relaxed);
}

void ParallelSplit::Run(int count, int minimum, const Part& part) {
    if (count <= 0) return;
    // 100 items with a minimum of 30 make 3 pieces, and 20 items make 1. The inner max avoids
    // dividing by zero, and Threads() is at least 1, which the clamp needs.
    const int pieces = std::clamp(count / std::max(1, minimum), 1, Threads());
    if (pieces == 1) {
        part(0, count);
        return;
    }
    ThePool().Run(count, pieces, part);
}

}  // namespace Engine
