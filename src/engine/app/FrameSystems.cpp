#include "engine/app/FrameSystems.h"

#include "engine/audio/AudioSystem.h"
#include "engine/render/Renderer.h"
#include "engine/ui/Animator.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/FocusNavigator.h"
#include "engine/ui/Input.h"
#include "engine/ui/LayoutRebuilder.h"
#include "engine/ui/ParticleSystem.h"
#include "engine/ui/TriggerSystem.h"
#include "engine/ui/UiSystems.h"

namespace Engine {
namespace {
using Phase = FramePhase;

// One frame, top to bottom. The steps of the core itself (in Runtime::Step) are the comments
// between the phases; a test's or tool's own hooks (Runtime::AddHook) follow each phase's rows.
// The UI's rows wait for the context to use the UI, the sound's for it to use the sound.
constexpr FrameSystem kFrame[] = {
    // the clock, the frame lock, decoding ahead, the web requests' callbacks
    {Phase::BeginFrame, &Animator::RestoreAll, &UiSystems::used},
    {Phase::BeginFrame, &Canvas::RefreshAll, &UiSystems::used},          // canvases fit the screen
    {Phase::BeginFrame, &FocusNavigator::BeginFrame, &UiSystems::used},  // the ring's held pointer steps
    {Phase::BeginFrame, &Input::ProcessFrame, &UiSystems::used},         // input becomes pointer events
    {Phase::BeginFrame, &AudioSystem::StepFrame, &AudioSystem::used},    // after input: a press's sound starts now
    // first-frame starts, Update, routines, tweens, LateUpdate
    {Phase::AfterUpdate, &EventSystem::CheckGestures, &UiSystems::used},  // gestures of leavers end
    {Phase::AfterUpdate, &Canvas::RefreshAll, &UiSystems::used},
    {Phase::AfterUpdate, &LayoutRebuilder::RebuildAll, &UiSystems::used},
    {Phase::AfterUpdate, &TriggerSystem::Step, &UiSystems::used},  // trigger contacts
    {Phase::AfterUpdate, &Animator::ApplyAll, &UiSystems::used},   // animator poses
    {Phase::AfterUpdate, &ParticleSystem::StepAll, &UiSystems::used},
    {Phase::AfterUpdate, &FocusNavigator::AfterUpdate, &UiSystems::used},  // the focus ring
    {Phase::Render, &Renderer::DrawFrame},                                 // to whatever renderer is attached
    // end-of-frame routines, deferred destruction, scene loads; end-frame hooks; the preferences' save
};
}  // namespace

std::span<const FrameSystem> FrameSystems::List() { return kFrame; }

}  // namespace Engine
