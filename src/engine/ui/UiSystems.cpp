#include "engine/ui/UiSystems.h"

#include "engine/base/StateSlot.h"
#include "engine/core/Runtime.h"
#include "engine/ui/Animator.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/FocusNavigator.h"
#include "engine/ui/Input.h"
#include "engine/ui/LayoutRebuilder.h"
#include "engine/ui/ParticleSystem.h"
#include "engine/ui/TriggerSystem.h"
#include "engine/ui/UiStates.h"

namespace Engine {

namespace {
// The hooks belong to the context, so each context installs them again.
struct Installed {
    bool hooked = false;
};
StateSlot<Installed> slot{"UiSystems"};
}  // namespace

std::unique_ptr<OwnedState> UiStates::NewUiSystems() { return slot.Fill(); }

void UiSystems::EnsureInstalled() {
    bool& installed = slot.Get().hooked;
    if (installed) return;
    installed = true;
    Runtime::AddHook(FramePhase::BeginFrame, [] {
        Animator::RestoreAll();
        Canvas::RefreshAll();
        FocusNavigator::BeginFrame();
        Input::ProcessFrame();
    });
    Runtime::AddHook(FramePhase::AfterUpdate, [] {
        // Before the frame's deferred destruction: handlers on their way out end their gestures.
        EventSystem::CheckGestures();
        Canvas::RefreshAll();
        LayoutRebuilder::RebuildAll();
        TriggerSystem::Step();
        Animator::ApplyAll();
        ParticleSystem::StepAll();
        FocusNavigator::AfterUpdate();
    });
}

}  // namespace Engine
