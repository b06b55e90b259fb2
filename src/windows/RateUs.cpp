#include "windows/RateUs.h"

#include "core/Constants.h"
#include "core/GameSession.h"
#include "core/StoreLinks.h"
#include "engine/data/PlayerPrefs.h"
#include "engine/scene/Tween.h"
#include "windows/WindowManager.h"

namespace TuvoCore {

Engine::Event<>& RateUs::HideRateUsForeverHandler() {
    return GameSession::ValueOf<&RateUs::HideRateUsForeverHandler>();
}

void RateUs::Start() {
    if (!window) return;
    startScale = window->transform()->localScale;
    // Closed before its first frame (the back key in the opening frame): no pop-in any more.
    if (closing_) return;
    window->transform()->localScale = {0, 0, 0};
    Engine::Tweens::ScaleTo(window.get(), startScale, kOpenTime).SetEase(Engine::Ease::OutBack);
}

void RateUs::RateApp() {
    // The window itself stands behind the gate, so the store opens without asking again.
    if (!StoreLinks::RateApp() && WindowManager::instance())
        WindowManager::instance()->OpenLocalizedNotification(kStoreNotOpenedKey);
    CloseWindow();
}

void RateUs::HideRateUsForever() {
    Engine::PlayerPrefs::SetInt(Constants::PreferenceKeys::kHideRateUsForever, 1);
    HideRateUsForeverHandler().Raise();
    CloseWindow();
}

void RateUs::CloseWindow() {
    // A second close (a button and the back key together) would play the close sound twice.
    if (closing_) return;
    closing_ = true;
    Window::CloseWindow();
    StartCoroutine(CloseSequence());
}

Engine::Routine RateUs::CloseSequence() {
    if (window) {
        // Closing during the pop-in starts from wherever the panel is now.
        Engine::Tweens::Stop(window.get());
        Engine::Tweens::ScaleTo(window.get(), {0, 0, 1}, kCloseTime).SetEase(Engine::Ease::InBack);
    }
    // A loop, not a wait with a capturing predicate (g++ 12 destroys such predicates twice).
    while (window && Engine::Tweens::IsTweening(window.get())) co_await Engine::NextFrame{};
    CloseWindowEnd();
}

}  // namespace TuvoCore
