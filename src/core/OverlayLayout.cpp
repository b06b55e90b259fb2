#include "core/OverlayLayout.h"

#include "core/Utils.h"
#include "platform/IosHost.h"

namespace TuvoCore {
namespace {

bool OnIos() { return Utils::IsIOS(); }

}  // namespace

void OverlayLayout::Show() { SetVisible(true); }

void OverlayLayout::Hide() { SetVisible(false); }

void OverlayLayout::SetVisible(bool visible) {
    visible_ = visible;
    if (OnIos()) {
        if (visible) Engine::IosHost::Current().ShowHud();
        else Engine::IosHost::Current().HideHud();
        return;
    }
    // Before the copy exists there is nothing to show; it takes this state when it is made.
    if (_canvasInstance) _canvasInstance->SetActive(visible);
}

void OverlayLayout::HideAndDestroy() {
    if (!OnIos()) {
        if (_canvasInstance) Engine::Destroy(_canvasInstance.get());
        _canvasInstance = nullptr;
    }
    Engine::Destroy(gameObject());
}

void OverlayLayout::Open(const char* iosOpenEvent) {
    if (OnIos()) {
        Engine::IosHost::Current().EventHappened(iosOpenEvent);
        return;
    }
    // A root object of the current scene, so the overlay ends with its screen.
    _canvasInstance = Engine::Instantiate(overlayTemplate, nullptr);
    if (_canvasInstance && !visible_) _canvasInstance->SetActive(false);
}

void OverlayLayout::ReportClose(const char* iosCloseEvent) {
    if (OnIos()) Engine::IosHost::Current().EventHappened(iosCloseEvent);
}

}  // namespace TuvoCore
