#include "windows/TuvoNotification.h"

#include "core/Timers.h"
#include "engine/scene/Tween.h"

namespace TuvoCore {

void TuvoNotification::Awake() {
    if (window) startScale = window->transform()->localScale;
}

void TuvoNotification::OnEnable() {
    if (!window) return;
    // A close animation cut short by a restart would otherwise keep pulling the panel down.
    Engine::Tweens::Stop(window.get());
    window->transform()->localScale = {0, 0, 0};
    Engine::Tweens::ScaleTo(window.get(), startScale, kOpenTime).SetEase(Engine::Ease::OutBack);
    Engine::Ref<TuvoNotification> self(this);
    autoCloseTimer = Timers::SetTimer(this, kAutoCloseDelay, [self] {
        if (self) self->CloseWindow();
    });
}

void TuvoNotification::OnDisable() {
    // Routines end with the object; the handles just have to say so.
    autoCloseTimer = {};
    closing_ = {};
}

void TuvoNotification::CloseWindow() {
    if (autoCloseTimer.running()) StopCoroutine(autoCloseTimer);
    autoCloseTimer = {};
    if (IsClosing() || !isActiveAndEnabled()) return;
    closing_ = StartCoroutine(CloseSequence());
}

Engine::Routine TuvoNotification::CloseSequence() {
    if (window) {
        // Closing during the opening animation starts from wherever the panel is now.
        Engine::Tweens::Stop(window.get());
        Engine::Tweens::ScaleTo(window.get(), {0, 0, 1}, kCloseTime).SetEase(Engine::Ease::InBack);
    }
    // A plain loop rather than a wait with a capturing predicate: g++ 12 destroys a predicate
    // that does not fit std::function's inline buffer twice (once in the routine's frame, once
    // in the scheduler), which the address sanitizer reports as a use after free.
    while (window && Engine::Tweens::IsTweening(window.get())) co_await Engine::NextFrame{};
    gameObject()->SetActive(false);
}

}  // namespace TuvoCore
