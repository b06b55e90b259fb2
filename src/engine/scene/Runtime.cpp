#include "engine/scene/Runtime.h"

#include <array>

#include "engine/base/StateSlot.h"
#include "engine/base/Time.h"
#include "engine/data/PlayerPrefs.h"
#include "engine/net/WebRequests.h"
#include "engine/os/FrameLock.h"
#include "engine/raster/DecodeAhead.h"
#include "engine/scene/Routine.h"
#include "engine/scene/SceneStates.h"
#include "engine/scene/Tween.h"
#include "engine/scene/World.h"

namespace Engine {
namespace {
struct RuntimeData {
    RuntimeData() : serial(++lastSerial) {}
    static inline uint64_t lastSerial = 0;
    // Tells a frame that began in this state from one that began in a state since replaced.
    const uint64_t serial;
    std::span<const FrameSystem> systems;
    std::array<std::vector<std::function<void()>>, 4> hooks;
};

StateSlot<RuntimeData> slot{"Runtime"};

RuntimeData& R() { return slot.Get(); }

// False when a system or hook ended the state the frame began in (its context was destroyed):
// the frame stops there, as nothing it would still touch exists any more.
bool RunHooks(FramePhase phase, uint64_t serial) {
    const std::span<const FrameSystem> systems = R().systems;
    for (const FrameSystem& system : systems) {
        if (R().serial != serial) return false;
        if (system.phase == phase && (!system.active || system.active())) system.step();
    }
    for (size_t i = 0;; ++i) {
        if (R().serial != serial) return false;
        auto& list = R().hooks[static_cast<int>(phase)];
        if (i >= list.size()) return true;
        list[i]();
    }
}
}  // namespace

std::unique_ptr<OwnedState> SceneStates::NewRuntime() { return slot.Fill(); }

void SceneStates::ClearHooks() {
    R().systems = {};
    for (auto& list : R().hooks) list.clear();
}

void Runtime::SetSystems(std::span<const FrameSystem> systems) { R().systems = systems; }

void Runtime::AddHook(FramePhase phase, std::function<void()> hook) {
    R().hooks[static_cast<int>(phase)].push_back(std::move(hook));
}

void Runtime::Boot(std::vector<SceneEntry> buildList) {
    SceneManager::SetBuildList(std::move(buildList));
    SceneManager::LoadSceneNow(0);
}

void Runtime::Step(double unscaledDelta) {
    const uint64_t serial = R().serial;
    Time::BeginFrame(unscaledDelta);
    FrameLock::BeginFrame();
    DecodeAhead::BeginFrame();
    WebRequests::Poll();  // completion callbacks run on this thread, before the frame's updates
    if (!RunHooks(FramePhase::BeginFrame, serial)) return;
    World::RunStarts();
    World::RunUpdates();
    RoutineScheduler::StepUpdate();
    Tweens::Step(Time::deltaTime());
    World::RunLateUpdates();
    if (!RunHooks(FramePhase::AfterUpdate, serial) || !RunHooks(FramePhase::Render, serial)) return;
    RoutineScheduler::StepEndOfFrame();
    World::FlushDestroyed();
    SceneManager::ProcessPending();
    if (!RunHooks(FramePhase::EndFrame, serial)) return;
    PlayerPrefs::SaveIfDirty();
}

void Runtime::StepFrames(int frames) {
    for (int i = 0; i < frames; ++i) Step();
}

bool Runtime::RunUntil(const std::function<bool()>& done, int maxFrames) {
    for (int i = 0; i < maxFrames; ++i) {
        Step();
        if (done()) return true;
    }
    return false;
}

}  // namespace Engine
