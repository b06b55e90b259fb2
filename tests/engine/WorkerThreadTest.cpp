#include <gtest/gtest.h>

#include <atomic>
#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

#include "engine/base/Log.h"
#include "engine/data/Json.h"
#include "engine/os/FrameLock.h"
#include "engine/os/WorkerThread.h"

using Engine::FrameLock;
using Engine::Log;
using Engine::LogLevel;
using Engine::WorkerThread;

namespace {

TEST(WorkerThreadTest, ResultIsVisibleOnceDoneIsSeen) {
    WorkerThread worker;
    std::string document = "[";
    for (int i = 0; i < 2000; ++i) document += std::to_string(i) + ",";
    document += "0]";
    Engine::JsonResult parsed;
    ASSERT_TRUE(worker.Start([&] { parsed = Engine::Json::Parse(document); }));
    int frames = 0;
    // The main thread polls once a frame; the job is short, but the bound turns a hang into a failure.
    while (!worker.IsDone() && frames < 100000000) ++frames;
    ASSERT_TRUE(worker.IsDone());
    EXPECT_TRUE(parsed.ok);
    EXPECT_EQ(parsed.value.size(), 2001u);
    EXPECT_TRUE(worker.Error().empty());
    worker.Join();
}

TEST(WorkerThreadTest, OneJobAtATimeThenReusable) {
    std::atomic<bool> release{false};
    WorkerThread worker;
    EXPECT_FALSE(worker.IsRunning());
    ASSERT_TRUE(worker.Start([&] {
        while (!release.load()) std::this_thread::yield();
    }));
    EXPECT_TRUE(worker.IsRunning());
    EXPECT_FALSE(worker.IsDone());
    EXPECT_FALSE(worker.Start([] {}));
    release = true;
    worker.Join();
    EXPECT_TRUE(worker.IsDone());
    int second = 0;
    ASSERT_TRUE(worker.Start([&] { second = 2; }));
    worker.Join();
    EXPECT_EQ(second, 2);
}

TEST(WorkerThreadTest, AThrowingJobEndsDoneWithItsError) {
    Log::SetQuiet(true);
    Log::ClearCaptured();
    WorkerThread worker;
    worker.Start([] { throw std::runtime_error("portfolio broken"); });
    worker.Join();
    EXPECT_TRUE(worker.IsDone());
    EXPECT_EQ(worker.Error(), "portfolio broken");
    EXPECT_TRUE(Log::Contains("portfolio broken", LogLevel::Error));
    Log::SetQuiet(false);
}

TEST(WorkerThreadTest, JoinAllWaitsForEveryWorker) {
    std::vector<int> results(4, 0);
    std::vector<std::unique_ptr<WorkerThread>> workers;
    for (int i = 0; i < 4; ++i) {
        workers.push_back(std::make_unique<WorkerThread>());
        workers.back()->Start([&results, i] { results[i] = i + 1; });
    }
    EXPECT_TRUE(WorkerThread::JoinAll(600000));
    for (int i = 0; i < 4; ++i) {
        EXPECT_TRUE(workers[i]->IsDone());
        EXPECT_EQ(results[i], i + 1);
    }
}

// A loop that steps frames waits on the job itself: it returns once the job has ended, however
// long that takes, and a job that has not ended holds it no longer than asked.
TEST(WorkerThreadTest, WaitingWhileAJobRunsEndsWithTheJobOrAtTheLimit) {
    WorkerThread::WaitWhileAnyRuns(60000);  // nothing runs: returns at once
    std::atomic<bool> release{false};
    WorkerThread held;
    WorkerThread slow;
    ASSERT_TRUE(held.Start([&] {
        while (!release.load()) std::this_thread::yield();
    }));
    std::atomic<int> sum{0};
    ASSERT_TRUE(slow.Start([&] {
        for (int i = 0; i < 20000000; ++i) sum.fetch_add(1, std::memory_order_relaxed);
    }));
    WorkerThread::WaitWhileAnyRuns(1);
    EXPECT_TRUE(held.IsRunning());
    release = true;
    WorkerThread::WaitWhileAnyRuns(600000);
    EXPECT_TRUE(held.IsDone());
    EXPECT_TRUE(slow.IsDone());
    EXPECT_EQ(sum.load(), 20000000);
}

// A job that only ends when asked: quitting (the destructor, or JoinAll) must ask, not just wait.
TEST(WorkerThreadTest, QuittingStopsAJobThatChecksItsFlag) {
    for (const bool viaJoinAll : {false, true}) {
        SCOPED_TRACE(viaJoinAll ? "JoinAll" : "destructor");
        std::atomic<bool> started{false};
        auto worker = std::make_unique<WorkerThread>();
        worker->Start([&started](const WorkerThread::StopFlag& stop) {
            started = true;
            while (!stop.load()) std::this_thread::yield();
        });
        while (!started.load()) std::this_thread::yield();
        if (viaJoinAll) {
            EXPECT_TRUE(WorkerThread::JoinAll(600000));
            EXPECT_TRUE(worker->IsDone());
        }
        worker.reset();
    }
    EXPECT_TRUE(WorkerThread::JoinAll(600000)) << "the job left by the destructor ends once asked";
}

// A job that blocks until the test releases it, as a decoder stuck on a hostile picture does.
struct WedgedJob {
    std::atomic<bool> started{false};
    std::atomic<bool> released{false};
    std::function<void()> Job() {
        return [this] {
            started = true;
            while (!released.load()) std::this_thread::yield();
        };
    }
};

// Nobody waits on it for ever: its owner goes at once, quitting waits no longer than asked and
// says that a job is still running, and the job is reaped once it ends.
TEST(WorkerThreadTest, AWedgedJobHoldsUpNeitherItsOwnerNorQuitting) {
    WedgedJob wedged;
    auto worker = std::make_unique<WorkerThread>();
    ASSERT_TRUE(worker->Start(wedged.Job()));
    while (!wedged.started.load()) std::this_thread::yield();
    worker.reset();  // returns although the job runs on
    EXPECT_FALSE(WorkerThread::JoinAll(1));
    wedged.released = true;
    EXPECT_TRUE(WorkerThread::JoinAll(600000));
}

// Stepped by a fixed frame, a result arrives kDeliveryFrames frames after its job was handed
// over however fast the job was, and that frame waits for a job that is slower.
class WorkerThreadLockedTest : public ::testing::Test {
protected:
    void SetUp() override { FrameLock::SetLocked(true); }
    void TearDown() override {
        FrameLock::SetLocked(false);
        FrameLock::SetLateLimit(FrameLock::kDefaultLateLimitMs);
    }
    static void Frames(int n) {
        for (int i = 0; i < n; ++i) FrameLock::BeginFrame();
    }
};

TEST_F(WorkerThreadLockedTest, AResultArrivesAtItsFrameNeitherEarlierNorLater) {
    WorkerThread fast;
    ASSERT_TRUE(fast.Start([] {}));
    WorkerThread::WaitWhileAnyRuns(600000);  // it has ended
    for (int frame = 0; frame < FrameLock::kDeliveryFrames; ++frame) {
        EXPECT_FALSE(fast.IsDone()) << "frame " << frame;
        EXPECT_TRUE(fast.IsRunning());
        Frames(1);
    }
    EXPECT_TRUE(fast.IsDone());

    WedgedJob slow;
    WorkerThread worker;
    ASSERT_TRUE(worker.Start(slow.Job()));
    Frames(FrameLock::kDeliveryFrames);
    std::thread releaser([&slow] {
        while (!slow.started.load()) std::this_thread::yield();
        slow.released = true;
    });
    EXPECT_TRUE(worker.IsDone()) << "the due frame waits for the job";
    releaser.join();
}

TEST_F(WorkerThreadLockedTest, AFrameWaitsForALateJobOnlyUpToTheLimit) {
    Log::SetQuiet(true);
    Log::ClearCaptured();
    FrameLock::SetLateLimit(1);
    WedgedJob wedged;
    WorkerThread worker;
    ASSERT_TRUE(worker.Start(wedged.Job()));
    Frames(FrameLock::kDeliveryFrames);
    EXPECT_FALSE(worker.IsDone());
    EXPECT_TRUE(Log::Contains("late; frames go on without it", LogLevel::Warning));
    wedged.released = true;
    WorkerThread::WaitWhileAnyRuns(600000);
    EXPECT_TRUE(worker.IsDone()) << "once late, it is reported when it ends";
    Log::SetQuiet(false);
}

// A parse on a worker ends at the next token once the stop flag is up.
TEST(WorkerThreadTest, AStoppedParseComesBackRefused) {
    std::atomic<bool> stop{true};
    auto result = Engine::Json::Parse(R"({"a":[1,2,3]})", Engine::Json::kDefaultMaxDepth, &stop);
    EXPECT_FALSE(result.ok);
    EXPECT_NE(result.error.find("stopped"), std::string::npos) << result.error;
    stop = false;
    EXPECT_TRUE(Engine::Json::Parse(R"({"a":[1,2,3]})", Engine::Json::kDefaultMaxDepth, &stop).ok);
}

}  // namespace
