#include "core/ForParentsButton.h"

#include <string>

#include "core/Constants.h"
#include "core/Utils.h"
#include "platform/GameObject.h"
#include "platform/Log.h"
#include "windows/WindowManager.h"

namespace TuvoCore {
namespace {

// The gate-wrapped opening arrives with the parental gate; until then the request is refused
// in the log instead of opening the window without the gate.
template <typename Manager>
void OpenBehindGate(Manager& windows, const std::string& windowName) {
    if constexpr (requires { windows.OpenWindowWithPerentalControl(windowName); })
        windows.OpenWindowWithPerentalControl(windowName);
    else
        Engine::Log::Error("No parental gate yet; " + windowName + " stays closed");
}

}  // namespace

void ForParentsButton::Awake() {
    if (Utils::IsIOS()) {
        Engine::Destroy(gameObject());
        return;
    }
    ButtonBase::Awake();
}

void ForParentsButton::OnClick() {
    if (WindowManager* windows = WindowManager::instance.get())
        OpenBehindGate(*windows, Constants::WindowsNames::ForParents);
}

}  // namespace TuvoCore
