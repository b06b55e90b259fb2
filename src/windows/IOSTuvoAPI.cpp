#include "windows/IOSTuvoAPI.h"

#include "core/PlatformFacts.h"
#include "engine/base/Log.h"
#include "engine/os/IosHost.h"

namespace TuvoCore {

bool IOSTuvoAPI::MayCallHost(const std::string& editorMessage) {
    if (!PlatformFacts::IsIOS()) {
        LogWrongPlatformError();
        return false;
    }
    // An editor run told to behave as iOS has no host behind it.
    if (PlatformFacts::IsEditor()) {
        Engine::Log::Info(editorMessage);
        return false;
    }
    return true;
}

void IOSTuvoAPI::LogWrongPlatformError() { Engine::Log::Error(WRONG_PLATFORM_ERROR); }

void IOSTuvoAPI::EventHappened(const std::string& name) {
    if (!MayCallHost("Called IOSTuvoAPI.EventHappaned eventName [" + name + "] in the Editor.")) return;
    Engine::IosHost::Current().EventHappened(name);
}

void IOSTuvoAPI::OnHomeOpen() { EventHappened(HOME_OPEN_EVENT); }

void IOSTuvoAPI::OnHomeClose() { EventHappened(HOME_CLOSE_EVENT); }

void IOSTuvoAPI::OnEndSessionOpen() { EventHappened(END_SESSION_OPEN_EVENT); }

void IOSTuvoAPI::OnEndSessionClose() { EventHappened(END_SESSION_CLOSE_EVENT); }

void IOSTuvoAPI::ShowHUD() {
    if (!MayCallHost("Called IOSTuvoAPI.ShowHUD in the Editor.")) return;
    Engine::IosHost::Current().ShowHud();
}

void IOSTuvoAPI::HideHUD() {
    if (!MayCallHost("Called IOSTuvoAPI.HideHUD in the Editor.")) return;
    Engine::IosHost::Current().HideHud();
}

std::string IOSTuvoAPI::GetCountryCode() {
    if (!MayCallHost("Called IOSTuvoAPI.GetCountryCode in the Editor.")) return std::string();
    return Engine::IosHost::Current().GetCountryCode();
}

}  // namespace TuvoCore
