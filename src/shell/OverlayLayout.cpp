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
    if (canvasInstance_) canvasInstance_->SetActive(visible);
}

void OverlayLayout::HideAndDestroy() {
    if (!OnIos()) {
        if (canvasInstance_) Engine::Destroy(canvasInstance_.get());
        canvasInstance_ = nullptr;
    }
    Engine::Destroy(gameObject());
}

void OverlayLayout::Open(void (*iosReportOpen)()) {
    if (OnIos()) {
        iosReportOpen();
        return;
    }
    // A root object of the current scene, so the overlay ends with its screen.
    canvasInstance_ = Engine::Instantiate(overlayTemplate, nullptr);
    if (canvasInstance_ && !visible_) canvasInstance_->SetActive(false);
}

void OverlayLayout::ReportClose(void (*iosReportClose)()) {
    if (OnIos()) iosReportClose();
}

}  // namespace TuvoCore
