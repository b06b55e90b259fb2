#pragma once
#include <functional>
#include <string>
#include <utility>

namespace TuvoCore {

// Links into the app store the settings name, and opening them on the device.
class StoreLinks {
public:
    // The store app's link (first) and the web page of the same app (second).
    static std::pair<std::string, std::string> GetStoreUrl(const std::string& storeId);
    static void RateApp();
    static void OpenSpecialUrlAndroid(const std::string& url, const std::string& fallbackUrl,
                                      const std::function<void()>& fallbackAction);
};

}  // namespace TuvoCore
