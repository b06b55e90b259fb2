/*
 * Drives the engine one frame at a time and fixes the order in which its subsystems run. Boot sets
 * the scene list and loads entry 0, Step advances everything once, and Shutdown tears down the
 * shared state.
 */
#include "engine/core/Runtime.h"

#include <array>

#include "engine/base/Time.h"
#include "engine/core/Application.h"
#include "engine/core/Routine.h"
#include "engine/core/Tween.h"
#include "engine/core/World.h"
#include "engine/data/PlayerPrefs.h"
#include "engine/net/WebRequests.h"

namespace Engine {
namespace {
// The phase's numeric value is the index, so it must stay within 0 to 3.
std::array<std::vector<std::function<void()>>, 4>& Hooks() {
    static std::array<std::vector<std::function<void()>>, 4> hooks;
    return hooks;
}
void RunHooks(FramePhase phase) {
    auto& list = Hooks()[static_cast<int>(phase)];
    for (size_t i = 0; i < list.size(); ++i) list[i]();
}
}  // namespace

void Runtime::AddHook(FramePhase phase, std::function<void()> hook) {
    Hooks()[static_cast<int>(phase)].push_back(std::move(hook));
}

void Runtime::Boot(std::vector<SceneEntry> buildList) {
    SceneManager::SetBuildList(std::move(buildList));
    SceneManager::LoadSceneNow(0);
}

// Time advances first because later steps read it. Destroyed objects are flushed only after the
// end-of-frame routines, and pending scene work follows that flush.
void Runtime::Step(double unscaledDelta) {
    Time::BeginFrame(unscaledDelta);
    WebRequests::Poll();  // completion callbacks run on this thread, before the frame's updates
    RunHooks(FramePhase::BeginFrame);
    World::RunStarts();
    World::RunUpdates();
    RoutineScheduler::StepUpdate();
    Tweens::Step(Time::deltaTime());
    World::RunLateUpdates();
    RunHooks(FramePhase::AfterUpdate);
    RunHooks(FramePhase::Render);
    RoutineScheduler::StepEndOfFrame();
    World::FlushDestroyed();
    SceneManager::ProcessPending();
    RunHooks(FramePhase::EndFrame);
    PlayerPrefs::SaveIfDirty();
}

void Runtime::StepFrames(int frames) {
    for (int i = 0; i < frames; ++i) Step();
}

// Tests after each step, so at least one frame runs even if the condition already holds; a
// maxFrames of 0 returns false.
bool Runtime::RunUntil(const std::function<bool()>& done, int maxFrames) {
    for (int i = 0; i < maxFrames; ++i) {
        Step();
        if (done()) return true;
    }
    return false;
}

// Routines go first, so locals in their frames are destroyed before the scenes and world are
// reset.
void Runtime::Shutdown() {
    RoutineScheduler::Clear();
    Tweens::Clear();
    SceneManager::Reset();
    World::FlushDestroyed();
    World::Reset();
    Time::Reset();
}

}  // namespace Engine
