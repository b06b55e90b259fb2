#include <gtest/gtest.h>

#include <memory>

#include "engine/app/EngineContext.h"
#include "engine/base/Screen.h"
#include "engine/base/Time.h"
#include "engine/data/PlayerPrefs.h"
#include "engine/os/AndroidBridge.h"
#include "engine/os/IosHost.h"
#include "engine/os/SystemDialog.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Routine.h"
#include "engine/scene/Runtime.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/Tween.h"
#include "engine/scene/World.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Input.h"
#include "support/RecordingIosHost.h"

using namespace Engine;

namespace {

class Host : public Component {};

// Never finishes by itself, so it counts as running until its context goes. It writes through the
// pointer every frame, so the int must outlive the routine.
Routine Forever(int* frames) {
    for (;;) {
        ++*frames;
        co_await NextFrame{};
    }
}

// Everything a game leaves behind in one run: a scene, objects, a routine, a tween, a hook,
// a stored preference, a pressed pointer, a changed screen and clock.
void FillEngine(int* hookRuns, int* routineFrames) {
    Runtime::Boot({{"First", [](Scene&) {}}});
    auto* host = GameObject::Create("host")->AddComponent<Host>();
    host->StartCoroutine(Forever(routineFrames));
    // Five seconds outlast the two frames stepped below, so the tween is still counted afterwards.
    Tweens::MoveBy(host->gameObject(), {10, 0, 0}, 5.f);
    GameObject::Create("canvas")->AddComponent<Canvas>();
    Runtime::AddHook(FramePhase::BeginFrame, [hookRuns] { ++*hookRuns; });
    PlayerPrefs::SetInt("context test", 7);
    Input::InjectPointerDown(0, {10, 10});
    Screen::SetSize(300, 200);
    Time::SetTimeScale(0.5f);
    // The hook runs once in each of these frames, which gives the count of 2 the caller asserts.
    Runtime::StepFrames(2);
}

}  // namespace

TEST(EngineContextTest, TheNextContextStartsWithNothingOfTheOneBefore) {
    int hookRuns = 0, routineFrames = 0;
    {
        EngineContext first;
        FillEngine(&hookRuns, &routineFrames);
        // These asserts prove that there was something to leave behind; without them the zeros
        // checked below would mean little.
        ASSERT_EQ(hookRuns, 2);
        ASSERT_EQ(SceneManager::sceneCount(), 1);
        ASSERT_EQ(Tweens::Count(), 1);
        ASSERT_EQ(RoutineScheduler::RunningCount(), 1);
        ASSERT_TRUE(Input::GetMouseButton(0));
    }
    const int routineFramesBefore = routineFrames;
    EngineContext second;
    EXPECT_EQ(SceneManager::sceneCount(), 0);
    EXPECT_EQ(SceneManager::GetActiveScene(), nullptr);
    EXPECT_EQ(World::UpdateListSize(), 0);
    EXPECT_EQ(Tweens::Count(), 0);
    EXPECT_EQ(RoutineScheduler::RunningCount(), 0);
    EXPECT_FALSE(PlayerPrefs::HasKey("context test")) << "the preference cache went with its context";
    EXPECT_EQ(Time::frameCount(), 0);
    EXPECT_EQ(Time::timeScale(), 1.f);
    EXPECT_NE(Screen::width(), 300);
    Runtime::Boot({{"Second", [](Scene&) {}}});
    // Gives a leftover hook or routine frames to run in before the counters are compared.
    Runtime::StepFrames(3);
    EXPECT_EQ(hookRuns, 2) << "a hook of the first context ran in the second";
    EXPECT_EQ(routineFrames, routineFramesBefore) << "a routine of the first context ran in the second";
    EXPECT_FALSE(Input::GetMouseButton(0)) << "the pointer held in the first context is still down";
    EXPECT_EQ(SceneManager::GetActiveScene()->name(), "Second");
}

TEST(EngineContextTest, ANestedContextLeavesTheOuterOneAsItWas) {
    EngineContext outer;
    Runtime::Boot({{"Outer", [](Scene&) {}}});
    int outerHook = 0;
    Runtime::AddHook(FramePhase::EndFrame, [&] { ++outerHook; });
    {
        // Current from here to the end of the block, so the step below runs in a context without
        // the outer hook.
        EngineContext inner;
        EXPECT_EQ(SceneManager::GetActiveScene(), nullptr);
        Runtime::Step();
        EXPECT_EQ(outerHook, 0);
    }
    ASSERT_NE(SceneManager::GetActiveScene(), nullptr);
    EXPECT_EQ(SceneManager::GetActiveScene()->name(), "Outer");
    Runtime::Step();
    EXPECT_EQ(outerHook, 1);
}

// A hook that ends the engine it runs in (a test's app closing from a frame callback): the
// frame stops there, nothing freed is touched, the hooks after it do not run, and the rest of
// the frame does not go on in the context that is current again.
TEST(EngineContextTest, AContextDestroyedByItsOwnFrameHookEndsTheFrameSafely) {
    EngineContext outer;
    int outerFrameEnds = 0;
    Runtime::AddHook(FramePhase::EndFrame, [&] { ++outerFrameEnds; });
    for (FramePhase phase :
         {FramePhase::BeginFrame, FramePhase::AfterUpdate, FramePhase::Render, FramePhase::EndFrame}) {
        SCOPED_TRACE(static_cast<int>(phase));
        // On the heap because the hook deletes it during the step. Boot, Create and AddHook below
        // all act on this context, as it is the current one.
        auto* inner = new EngineContext();
        Runtime::Boot({{"Doomed", [](Scene&) {}}});
        GameObject::Create("object")->AddComponent<Host>();
        int later = 0;
        // Hooks of one phase run in the order they were added, so this one destroys the context
        // before the second gets its turn.
        Runtime::AddHook(phase, [inner] { delete inner; });
        Runtime::AddHook(phase, [&later] { ++later; });
        // Deleting `inner` makes `outer` current in the middle of this call. If the frame went on
        // after BeginFrame, say, it would reach the outer EndFrame hook and raise outerFrameEnds
        // to 1.
        Runtime::Step();
        EXPECT_EQ(later, 0);
        EXPECT_EQ(outerFrameEnds, 0) << "the frame went on in the outer context";
        // The outer context was never booted, so having no active scene shows that it is current
        // again.
        EXPECT_EQ(SceneManager::GetActiveScene(), nullptr);
    }
    Runtime::Step();
    EXPECT_EQ(outerFrameEnds, 1);
}

// Work done on the engine while no context lives would land in a store that no context sees (a
// scene registered there is never found): a debug or sanitizer build stops at once and says
// which state, and who asked for it; also after a context has come and gone.
TEST(EngineContextDeathTest, UsingTheEngineOutsideAContextStopsTheProgramNamingTheStateAndTheCaller) {
    if (!StateSlotFault::Aborts()) GTEST_SKIP() << "a release build logs the fault once and goes on";
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    EXPECT_DEATH(SceneManager::AddNamedScene({"Languages", [](Scene&) {}}),
                 "Engine state 'SceneManager' used outside a live engine context by .*SceneManager\\.cpp");
    { EngineContext gone; }
    EXPECT_DEATH(PlayerPrefs::SetInt("key", 1),
                 "Engine state 'PlayerPrefs' used outside a live engine context by .*PlayerPrefs\\.cpp");
    EXPECT_DEATH(Input::GetMouseButton(0), "Engine state 'Input'");
}

// Every façade's state belongs to the context, the platform's bridges included: what one
// context sets is not there in the next.
TEST(EngineContextTest, TheSystemDialogsAndTheBridgesAreTheContextsOwn) {
    {
        EngineContext first;
        SystemDialog::ScriptAnswer(DialogChoice::Yes);
        IosHost::SetCurrent(std::make_shared<RecordingIosHost>());
        AndroidBridge::GetLocale();
        ASSERT_EQ(SystemDialog::ScriptedAnswersLeft(), 1u);
        ASSERT_TRUE(IosHost::HasCurrent());
        ASSERT_FALSE(AndroidBridge::Calls().empty());
    }
    EngineContext second;
    EXPECT_EQ(SystemDialog::ScriptedAnswersLeft(), 0u);
    EXPECT_FALSE(IosHost::HasCurrent());
    EXPECT_TRUE(AndroidBridge::Calls().empty());
}
