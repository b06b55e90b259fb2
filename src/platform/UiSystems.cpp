/*
 * Hooks the UI systems into the frame loop: one hook at the start of the frame, one after the
 * updates. The calls inside each hook run in the order written, with canvases refreshed before
 * input in the first and before layout in the second.
 */
#include "platform/UiSystems.h"

#include "platform/Animator.h"
#include "platform/Canvas.h"
#include "platform/EventSystem.h"
#include "platform/Input.h"
#include "platform/LayoutRebuilder.h"
#include "platform/ParticleSystem.h"
#include "platform/Runtime.h"
#include "platform/TriggerSystem.h"

namespace Engine {

void UiSystems::EnsureInstalled() {
    // Repeated calls must do nothing, or each system would step twice a frame.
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
        LayoutRebuilder::RebuildAll();
        TriggerSystem::Step();
        Animator::ApplyAll();
        ParticleSystem::StepAll();
    });
}

}  // namespace Engine
