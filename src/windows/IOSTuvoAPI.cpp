/*
 * Passes overlay events, HUD requests and the country lookup to the native host when the app runs
 * on iOS. The four open and close reports funnel into EventHappened, and the methods that reach
 * the host ask MayCallHost first, so elsewhere a call logs the error and returns without touching
 * IosHost.
 */
#include "windows/IOSTuvoAPI.h"

#include "core/PlatformFacts.h"
#include "engine/base/Log.h"
#include "engine/os/IosHost.h"

namespace TuvoCore {

bool IOSTuvoAPI::MayCallHost() {
    if (PlatformFacts::IsIOS()) return true;
    LogWrongPlatformError();
    return false;
}

void IOSTuvoAPI::LogWrongPlatformError() { Engine::Log::Error(kWrongPlatformError); }

void IOSTuvoAPI::EventHappened(const std::string& name) {
    if (!MayCallHost()) return;
    Engine::IosHost::Current().EventHappened(name);
}

void IOSTuvoAPI::OnHomeOpen() { EventHappened(kHomeOpenEvent); }

void IOSTuvoAPI::OnHomeClose() { EventHappened(kHomeCloseEvent); }

void IOSTuvoAPI::OnEndSessionOpen() { EventHappened(kEndSessionOpenEvent); }

void IOSTuvoAPI::OnEndSessionClose() { EventHappened(kEndSessionCloseEvent); }

void IOSTuvoAPI::ShowHUD() {
    if (!MayCallHost()) return;
    Engine::IosHost::Current().ShowHud();
}

void IOSTuvoAPI::HideHUD() {
    if (!MayCallHost()) return;
    Engine::IosHost::Current().HideHud();
}

std::string IOSTuvoAPI::GetCountryCode() {
    // Callers must cope with an empty code.
    if (!MayCallHost()) return std::string();
    return Engine::IosHost::Current().GetCountryCode();
}

}  // namespace TuvoCore
