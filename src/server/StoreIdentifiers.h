#pragma once
#include <string>

namespace TuvoCore {

// The shapes of store identifiers that the content server may hand us. They end up inside
// store addresses and in the launch of installed programs, so anything else is refused.
class StoreIdentifiers {
public:
    static constexpr size_t kMaxLength = 255;

    // An Android package name (Google Play and the Amazon appstore alike): two or more
    // elements of letters, digits and '_', each starting with a letter, joined by '.'.
    static bool IsPackageName(const std::string& id);
    // An App Store identifier: decimal digits (empty when the game has no iOS version).
    static bool IsAppStoreId(const std::string& id);
    // Whether `packageName` lies under `prefix` ("com.tuvo" or "com.tuvo."), element-wise; an
    // empty prefix holds nothing.
    static bool HasPrefix(const std::string& packageName, const std::string& prefix);
};

}  // namespace TuvoCore
