#include "core/StoreLinks.h"

#include "core/SettingsManager.h"
#include "engine/base/Log.h"
#include "engine/base/Url.h"
#include "engine/os/AndroidBridge.h"

namespace TuvoCore {

namespace {
// The records are set on the settings template; without them a store link has no shape.
const GameSettings* MainSettingsOrNone() {
    SettingsManager* holder = SettingsManager::instance().get();
    if (holder && holder->settings) return &holder->MainSettings();
    Engine::Log::Error("StoreLinks: store links need the settings holder");
    return nullptr;
}
}  // namespace

std::pair<std::string, std::string> StoreLinks::GetStoreUrl(const std::string& rawStoreId) {
    // Identifiers come from the content server: encoded, none can add to or reshape the address.
    const std::string storeId = Engine::Url::Encode(rawStoreId);
    // With no settings the error is logged and the Play links are returned, so a caller always
    // gets a usable pair.
    const GameSettings* settings = MainSettingsOrNone();
    if (settings && settings->androidStore == GameSettings::AndroidStoreType::AmazonAppStore)
        return {"amzn://apps/android?p=" + storeId, "https://www.amazon.com/gp/mas/dl/android?p=" + storeId};
    return {"market://details?id=" + storeId, "https://play.google.com/store/apps/details?id=" + storeId};
}

bool StoreLinks::RateApp() {
    const GameSettings* settings = MainSettingsOrNone();
    if (!settings) return false;
    auto [app, web] = GetStoreUrl(settings->androidIdentifier);
    return OpenSpecialUrlAndroid(app, web, nullptr);
}

bool StoreLinks::OpenSpecialUrlAndroid(const std::string& url, const std::string& fallbackUrl,
                                       const std::function<void()>& fallbackAction) {
    if (Engine::AndroidBridge::StartViewIntent(url)) return true;
    if (!fallbackUrl.empty()) {
        std::string error;
        if (Engine::AndroidBridge::StartViewIntent(fallbackUrl, &error)) return true;
        // A desktop without a store or a browser: the parent is told on the screen.
        Engine::Log::Warning("StoreLinks: could not open " + fallbackUrl + ": " + error);
        return false;
    }
    if (!fallbackAction) return false;
    fallbackAction();
    return true;
}

}  // namespace TuvoCore
