/*
 * Decides on waking whether the button may exist at all, then keeps it subscribed to the parent's
 * choice until the object is destroyed. Awake and OnDestroy work as a pair over hideToken_.
 */
#include "windows/RateUsButton.h"

#include "core/Constants.h"
#include "core/PlatformFacts.h"
#include "engine/data/PlayerPrefs.h"
#include "engine/scene/GameObject.h"
#include "windows/RateUs.h"
#include "windows/WindowManager.h"

namespace TuvoCore {

void RateUsButton::Awake() {
    // Leaving before ButtonBase::Awake also leaves hideToken_ at 0, so OnDestroy has no
    // subscription to remove.
    if (PlatformFacts::IsIOS() || !ShouldBeVisible()) {
        HideRateUsButton();
        return;
    }
    ButtonBase::Awake();
    Engine::Ref<RateUsButton> self(this);
    hideToken_ = RateUs::HideRateUsForeverHandler().Add([self] {
        if (self) self->HideRateUsButton();
    });
}

void RateUsButton::OnDestroy() {
    if (hideToken_) RateUs::HideRateUsForeverHandler().Remove(hideToken_);
    hideToken_ = 0;
    ButtonBase::OnDestroy();
}

void RateUsButton::OnClick() {
    if (WindowManager* windows = WindowManager::instance().get())
        windows->OpenWindowWithParentalControl(Constants::WindowsNames::kRateUs);
}

bool RateUsButton::ShouldBeVisible() const {
    // An unset preference reads as 0; only a stored 1 hides the button.
    return Engine::PlayerPrefs::GetInt(Constants::PreferenceKeys::kHideRateUsForever, 0) != 1;
}

void RateUsButton::HideRateUsButton() {
    Engine::GameObject* parent = gameObject()->parent();
    if (parent && parent->childCount() == 1)
        Engine::Destroy(parent);
    else
        Engine::Destroy(gameObject());
}

}  // namespace TuvoCore
