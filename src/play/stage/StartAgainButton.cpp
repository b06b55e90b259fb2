/*
 * Times a press: OnPointerDown starts the clock, Update adds frame time and fills the ring, and
 * Let resets both at every ending, early or complete.
 */
#include "play/stage/StartAgainButton.h"

#include "audio/SoundManager.h"
#include "engine/base/Time.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Input.h"
#include "play/items/ItemsInPlay.h"
#include "play/looks/LookKeeper.h"
#include "play/strip/ThumbnailItem.h"

namespace TuvoCore {

void StartAgainButton::Start() {
    if (ring) ring->SetFillAmount(0.f);
}

void StartAgainButton::OnPointerDown(Engine::PointerEventData&) {
    // With an item in hand the press belongs to that item's gesture.
    if (ItemsInPlay::ItemInHand()) return;
    held_ = true;
    heldFor_ = 0.f;
}

void StartAgainButton::OnPointerUp(Engine::PointerEventData&) { Let(); }

void StartAgainButton::OnPointerExit(Engine::PointerEventData&) { Let(); }

void StartAgainButton::Let() {
    held_ = false;
    heldFor_ = 0.f;
    if (ring) ring->SetFillAmount(0.f);
}

void StartAgainButton::Update() {
    if (!held_) return;
    // Also checks the button itself, so a release that brings no pointer event still empties the
    // ring.
    if (!Engine::Input::GetMouseButton(0)) {
        Let();
        return;
    }
    heldFor_ += Engine::Time::deltaTime();
    // A hold time of zero or less counts as full on the first Update.
    const float fill = holdSeconds > 0 ? heldFor_ / holdSeconds : 1.f;
    if (ring) ring->SetFillAmount(fill < 1.f ? fill : 1.f);
    if (fill < 1.f) return;
    // Reset first, so one press fires once; otherwise the next frame would fire again.
    Let();
    StartAgain();
    Celebrate();
}

void StartAgainButton::StartAgain() {
    if (LookKeeper* keeper = LookKeeper::instance().get()) keeper->Restore(Look{});
}

void StartAgainButton::Celebrate() {
    if (TuvoCore::SoundManager* sound = TuvoCore::SoundManager::instance().get()) sound->Play(soundName);
    if (Engine::ParticleSystem* burst = celebration.get()) burst->Emit(kConfetti);
}

}  // namespace TuvoCore
