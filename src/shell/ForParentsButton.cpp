/*
 * Removes its whole object on iOS before the base button is set up; elsewhere a click asks the
 * window manager for the parents' window, and does nothing while there is no manager.
 */
#include "shell/ForParentsButton.h"

#include "core/Constants.h"
#include "core/PlatformFacts.h"
#include "engine/scene/GameObject.h"
#include "windows/WindowManager.h"

namespace TuvoCore {

void ForParentsButton::Awake() {
    if (PlatformFacts::IsIOS()) {
        Engine::Destroy(gameObject());
        return;
    }
    ButtonBase::Awake();
}

void ForParentsButton::OnClick() {
    if (WindowManager* windows = WindowManager::instance().get())
        windows->OpenWindowWithParentalControl(Constants::WindowsNames::kForParents);
}

}  // namespace TuvoCore
