#include "shell/OverlayLayout.h"

#include "core/PlatformFacts.h"
#include "windows/IOSTuvoAPI.h"

namespace TuvoCore {
namespace {

bool OnIos() { return PlatformFacts::IsIOS(); }

}  // namespace

void OverlayLayout::Show() { SetVisible(true); }

void OverlayLayout::Hide() { SetVisible(false); }

void OverlayLayout::SetVisible(bool visible) {
    visible_ = visible;
    if (OnIos()) {
        if (visible)
            IOSTuvoAPI::ShowHUD();
        else
            IOSTuvoAPI::HideHUD();
        return;
    }
    // Before the copy exists there is nothing to show; it takes this state when it is made.
    if (canvasInstance) canvasInstance->SetActive(visible);
}

void OverlayLayout::HideAndDestroy() {
    if (!OnIos()) {
        if (canvasInstance) Engine::Destroy(canvasInstance.get());
        canvasInstance = nullptr;
    }
    Engine::Destroy(gameObject());
}

void OverlayLayout::Open(void (*iosReportOpen)()) {
    if (OnIos()) {
        iosReportOpen();
        return;
    }
    // A root object of the current scene, so the overlay ends with its screen.
    canvasInstance = Engine::Instantiate(overlayTemplate, nullptr);
    if (canvasInstance && !visible_) canvasInstance->SetActive(false);
}

void OverlayLayout::ReportClose(void (*iosReportClose)()) {
    if (OnIos()) iosReportClose();
}

}  // namespace TuvoCore
