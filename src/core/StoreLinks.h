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
    // Opens this app's store page; false when neither the store nor its web page could be
    // opened (a desktop without a store or a browser), so the caller can tell the parent.
    static bool RateApp();
    // The link, else the fallback address, else the fallback action; false when nothing opened
    // and there was no action to run.
    static bool OpenSpecialUrlAndroid(const std::string& url, const std::string& fallbackUrl,
                                      const std::function<void()>& fallbackAction);
};

}  // namespace TuvoCore
