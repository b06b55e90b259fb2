/*
 * Checks how ParallelSplit::Run shares an index range among threads: the number and size of
 * pieces, which threads run them, and two callers at once. RunSplit records the pieces of one run
 * for the tests to examine. The fixture fixes the thread count before each test, and the suite is
 * repeated for 1, 2 and 4 threads.
 */
#include <gtest/gtest.h>

#include <atomic>
#include <mutex>
#include <thread>
#include <utility>
#include <vector>

#include "engine/os/ParallelSplit.h"

using namespace Engine;

// A full-screen copy shares its rows out among the cores: every row must be drawn exactly once,
// in consecutive pieces no smaller than asked, however many threads there are.
namespace {
// Both lists are filled together, so one index describes one piece. They are in order of arrival,
// which can differ from run to run.
struct Pieces {
    std::vector<std::pair<int, int>> list;
    std::vector<std::thread::id> threads;
};

Pieces RunSplit(int count, int minimum) {
    Pieces pieces;
    std::mutex mutex;
    ParallelSplit::Run(count, minimum, [&](int begin, int end) {
        // Pieces may run at the same time and a vector cannot take parallel appends. Run must also
        // not return before the last piece ends, since the callback writes to locals of this
        // function.
        std::lock_guard lock(mutex);
        pieces.list.emplace_back(begin, end);
        pieces.threads.push_back(std::this_thread::get_id());
    });
    return pieces;
}

class ParallelSplitTest : public ::testing::TestWithParam<int> {
protected:
    void SetUp() override { ParallelSplit::SetThreads(GetParam()); }
    void TearDown() override { ParallelSplit::SetThreads(0); }
};

TEST_P(ParallelSplitTest, CoversEveryIndexOnceInPiecesOfAtLeastTheMinimum) {
    const int threads = GetParam();
    struct Case {
        int count, minimum, pieces;
    };
    // The expected number is the smaller of the thread count and count / minimum, but at least one
    // piece for a non-empty range: 100 by 64 gives 1 and 128 by 64 gives at most 2. A count of 0
    // gives no call, and a minimum of 0 acts like 1.
    const Case cases[] = {{1920, 64, threads}, {100, 64, 1}, {128, 64, std::min(2, threads)},
                          {7, 1, threads},     {0, 1, 0},    {3, 0, std::min(3, threads)}};
    for (const Case& c : cases) {
        const Pieces pieces = RunSplit(c.count, c.minimum);
        std::vector<int> seen(static_cast<size_t>(c.count), 0);
        for (auto [begin, end] : pieces.list) {
            // A range shorter than the minimum comes as one smaller piece, hence the inner min;
            // the outer max rejects empty pieces when the minimum is 0.
            EXPECT_GE(end - begin, std::max(1, std::min(c.minimum, c.count))) << c.count << " by " << c.minimum;
            for (int i = begin; i < end; ++i) ++seen[static_cast<size_t>(i)];
        }
        EXPECT_EQ(static_cast<int>(pieces.list.size()), c.pieces) << c.count << " by " << c.minimum;
        for (int i = 0; i < c.count; ++i) EXPECT_EQ(seen[static_cast<size_t>(i)], 1) << "index " << i;
    }
}

TEST_P(ParallelSplitTest, TheCallerTakesAPieceAndHelpersTheRest) {
    const Pieces pieces = RunSplit(1000, 10);
    // 1000 by 10 would allow 100 pieces, so only the thread count limits them.
    ASSERT_EQ(static_cast<int>(pieces.threads.size()), GetParam());
    int onCaller = 0;
    for (std::thread::id id : pieces.threads) onCaller += id == std::this_thread::get_id();
    EXPECT_EQ(onCaller, 1);
}

// Two threads that each split their own work at once take turns, and neither loses a piece.
TEST_P(ParallelSplitTest, RunsFromTwoThreadsAtOnceBothComplete) {
    // Atomic because several pieces of one run add to the same sum at once.
    std::atomic<long long> sums[2] = {0, 0};
    auto work = [&](int which) {
        for (int round = 0; round < 50; ++round)
            ParallelSplit::Run(400, 10, [&](int begin, int end) {
                for (int i = begin; i < end; ++i) sums[which] += i;
            });
    };
    std::thread other(work, 1);
    work(0);
    other.join();
    // 0 + 1 + ... + 399 = 79800 per round; a lost piece makes the total too small and a repeated
    // one too large.
    const long long once = 399LL * 400 / 2;
    EXPECT_EQ(sums[0].load(), 50 * once);
    EXPECT_EQ(sums[1].load(), 50 * once);
}

INSTANTIATE_TEST_SUITE_P(Threads, ParallelSplitTest, ::testing::Values(1, 2, 4),
                         [](const auto& info) { return std::to_string(info.param) + "Threads"; });
}  // namespace
