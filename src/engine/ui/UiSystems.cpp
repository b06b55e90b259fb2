/*
 * Registers two hooks with the runtime, one at the start of a frame and one after the update,
 * whose bodies fix the order in which the UI systems run.
 */
#include "engine/ui/UiSystems.h"

#include "engine/core/Runtime.h"
#include "engine/ui/Animator.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Input.h"
#include "engine/ui/LayoutRebuilder.h"
#include "engine/ui/ParticleSystem.h"
#include "engine/ui/TriggerSystem.h"

namespace Engine {

void UiSystems::EnsureInstalled() {
    static bool installed = false;
    if (installed) return;
    installed = true;
    Runtime::AddHook(FramePhase::BeginFrame, [] {
        Animator::RestoreAll();
        Canvas::RefreshAll();
        Input::ProcessFrame();
    });
    Runtime::AddHook(FramePhase::AfterUpdate, [] {
        // Before the frame's deferred destruction: handlers on their way out end their gestures.
        EventSystem::CheckGestures();
        Canvas::RefreshAll();
        // Layout comes before the trigger step, so contacts are tested on the bounds this frame's
        // layout has left.
        LayoutRebuilder::RebuildAll();
        TriggerSystem::Step();
        Animator::ApplyAll();
        ParticleSystem::StepAll();
    });
}

}  // namespace Engine
