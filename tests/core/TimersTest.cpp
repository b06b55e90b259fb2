/*
 * Checks when deferred actions run, and that they do not run once stopped or once their host is
 * destroyed. CallInFrame plants a component whose Start makes the Timers calls during a stepped
 * frame and notes that frame's number; Frame then gives the distance from it. Nothing happens
 * until the test steps the runtime.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "core/Timers.h"
#include "engine/base/Time.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Runtime.h"
#include "support/EngineFixture.h"

using namespace Engine;
using TuvoCore::Timers;

namespace {

// Runs a test's calls from inside a frame, where game code makes them.
class FrameCaller : public Component {
public:
    // Must be set before the first frame is stepped, as calling an empty std::function throws.
    std::function<void(Component*)> onStart;
    void Start() override { onStart(this); }
};

class TimersTest : public EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        Runtime::Boot({{"Scene", [](Scene&) {}}});
    }
    // Frames counted from the one in which the calls were made (0).
    void CallInFrame(std::function<void(Component*)> calls) {
        // Start does not run inside AddComponent, which leaves time to assign `onStart` on the
        // next line.
        auto* caller = GameObject::Create("Caller")->AddComponent<FrameCaller>();
        caller->onStart = [this, calls](Component* host) {
            callFrame = Time::frameCount();
            calls(host);
        };
    }
    int Frame() const { return static_cast<int>(Time::frameCount() - callFrame); }
    int64_t callFrame = 0;
};

TEST_F(TimersTest, DeferredActionsRunAtTheirMoment) {
    std::vector<std::pair<std::string, int>> ran;
    bool drawnYet = false;
    // The lambdas capture locals by reference, which holds because the actions run during
    // StepFrames, before the test returns.
    CallInFrame([&](Component* host) {
        Timers::SetTimer(host, 0.09f, [&] { ran.push_back({"timer", Frame()}); });
        Timers::ExecuteNextFrame(host, [&] { ran.push_back({"next frame", Frame()}); });
        Timers::ExecuteAfterEndOfFrame(host, [&] { ran.push_back({"end of frame", Frame()}); });
        // Read inside the call itself: an action run at once would already have added an entry.
        drawnYet = ran.empty();
    });
    Runtime::StepFrames(10);
    EXPECT_TRUE(drawnYet) << "nothing runs inside the call";
    // 0.09 s ends in the sixth frame of 1/60 s after the call.
    EXPECT_EQ(ran, (std::vector<std::pair<std::string, int>>{{"end of frame", 0}, {"next frame", 1}, {"timer", 6}}));
}

TEST_F(TimersTest, AStoppedOrDeadHostRunsNothing) {
    int runs = 0;
    CallInFrame([&](Component* host) {
        auto handle = Timers::SetTimer(host, 0.05f, [&] { ++runs; });
        host->StopCoroutine(handle);
        auto* other = GameObject::Create("Other")->AddComponent<Component>();
        Timers::ExecuteNextFrame(other, [&] { ++runs; });
        Timers::SetTimer(other, 0.05f, [&] { ++runs; });
        // The host goes in the same frame in which its two actions were queued, so neither has had
        // its moment yet.
        Destroy(other->gameObject());
    });
    Runtime::StepFrames(10);
    EXPECT_EQ(runs, 0);
}

}  // namespace
