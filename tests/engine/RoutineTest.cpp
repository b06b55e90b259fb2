/*
 * Checks when coroutines started on a component run, wait and end. A routine runs inside
 * StartCoroutine up to its first wait, and the frames that the tests step by hand resume it from
 * there. The small routines below leave their traces in counters, logs and frame numbers passed by
 * pointer, so those variables must stay valid for as long as frames are stepped.
 */
#include <string>
#include <vector>

#include "engine/base/Time.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Runtime.h"
#include "support/EngineFixture.h"

using namespace Engine;

namespace {
class Host : public Component {};

// Never ends by itself, so only stopping it or losing its host does. The counter equals the number
// of times it was resumed, plus the first run.
Routine CountFrames(int* counter) {
    for (;;) {
        ++*counter;
        co_await NextFrame{};
    }
}

Routine Child(std::vector<std::string>* log) {
    log->push_back("child start");
    co_await NextFrame{};
    log->push_back("child end");
}

Routine Parent(std::vector<std::string>* log) {
    log->push_back("parent start");
    co_await Child(log);
    log->push_back("parent end");
}

// The target keeps the caller's -1 until the wait is over, which is what the caller polls for.
Routine WaitSeconds(double s, int64_t* doneFrame) {
    co_await Seconds{s};
    *doneFrame = Time::frameCount();
}

class RoutineTest : public EngineFixture {
protected:
    Host* host = nullptr;
    void SetUp() override {
        EngineFixture::SetUp();
        host = GameObject::Create("host")->AddComponent<Host>();
    }
};
}  // namespace

TEST_F(RoutineTest, RunsAtOnceUntilFirstWaitThenOncePerFrame) {
    int n = 0;
    host->StartCoroutine(CountFrames(&n));
    EXPECT_EQ(n, 1);
    Runtime::StepFrames(3);
    EXPECT_EQ(n, 4);
}

TEST_F(RoutineTest, AwaitingAnotherRoutineRunsItInside) {
    std::vector<std::string> log;
    host->StartCoroutine(Parent(&log));
    EXPECT_EQ(log, (std::vector<std::string>{"parent start", "child start"}));
    Runtime::Step();
    EXPECT_EQ(log, (std::vector<std::string>{"parent start", "child start", "child end", "parent end"}));
}

TEST_F(RoutineTest, EndsWithoutRunningFurtherWhenHostIsDestroyedOrDeactivated) {
    // Destruction takes effect at the end of the frame, so a destroyed host's routine runs
    // once more in that frame; deactivation stops it at once.
    struct Case {
        const char* name;
        void (*end)(Host*);
        int runs;
    };
    // One run at the start and one in the first step make 2; destruction allows a third.
    const Case cases[] = {
        {"destroy object", [](Host* h) { Destroy(h->gameObject()); }, 3},
        {"destroy component", [](Host* h) { Destroy(h); }, 3},
        {"deactivate", [](Host* h) { h->gameObject()->SetActive(false); }, 2},
    };
    for (const auto& c : cases) {
        Host* h = GameObject::Create(c.name)->AddComponent<Host>();
        int n = 0;
        h->StartCoroutine(CountFrames(&n));
        Runtime::Step();
        c.end(h);
        Runtime::StepFrames(3);
        EXPECT_EQ(n, c.runs) << c.name;
        // An ended routine must also leave the scheduler, not just stay idle in it.
        EXPECT_EQ(RoutineScheduler::RunningCount(), 0) << c.name;
    }
}

TEST_F(RoutineTest, HandleStopsOneRoutine) {
    int a = 0, b = 0;
    auto ha = host->StartCoroutine(CountFrames(&a));
    host->StartCoroutine(CountFrames(&b));
    host->StopCoroutine(ha);
    EXPECT_FALSE(ha.running());
    Runtime::StepFrames(2);
    EXPECT_EQ(a, 1);
    EXPECT_EQ(b, 3);
}

TEST_F(RoutineTest, SecondsCountScaledGameTime) {
    struct Case {
        float scale;
        double seconds;
        int64_t frames;
    };
    // At 60 frames per second the count is seconds / scale * 60, so half a second at half speed
    // takes 60 frames.
    const Case cases[] = {{1.f, 0.5, 30}, {0.5f, 0.5, 60}, {2.f, 1.0, 30}};
    for (const auto& c : cases) {
        Time::SetTimeScale(c.scale);
        int64_t done = -1;
        int64_t start = Time::frameCount();
        host->StartCoroutine(WaitSeconds(c.seconds, &done));
        Runtime::RunUntil([&] { return done >= 0; }, 500);
        EXPECT_EQ(done - start, c.frames) << "scale " << c.scale;
    }
    // The scale is global and would slow or speed up later tests.
    Time::SetTimeScale(1);
}

TEST_F(RoutineTest, WaitUntilAndEndOfFrame) {
    bool flag = false;
    std::vector<std::string> log;
    // The pointers are parameters because a coroutine copies those into its frame; captures would
    // vanish with the temporary lambda.
    host->StartCoroutine([](bool* f, std::vector<std::string>* l) -> Routine {
        co_await WaitUntil{[f] { return *f; }};
        l->push_back("until");
        co_await EndOfFrame{};
        l->push_back("end of frame");
    }(&flag, &log));
    Runtime::StepFrames(3);
    EXPECT_TRUE(log.empty());
    flag = true;
    Runtime::Step();
    // Both waits end within a single step, as the end of a frame comes after its predicates are
    // checked.
    EXPECT_EQ(log, (std::vector<std::string>{"until", "end of frame"}));
}

TEST_F(RoutineTest, NamedPredicateKeepsItsOwnedCapturesAliveUntilTheWaitEnds) {
    auto flag = std::make_shared<bool>(false);
    host->StartCoroutine([](std::shared_ptr<bool> f) -> Routine {
        auto ready = [f] { return *f; };
        co_await WaitUntil{ready};
    }(flag));
    Runtime::StepFrames(2);
    EXPECT_GE(flag.use_count(), 3) << "the predicate and the wait's copy still hold it";
    *flag = true;
    Runtime::StepFrames(2);
    // The finished routine has released its frame and every copy in it, leaving only the test's
    // own pointer.
    EXPECT_EQ(flag.use_count(), 1);
}
