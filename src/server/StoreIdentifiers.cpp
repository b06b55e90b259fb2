/*
 * Checks identifier text character by character against fixed ASCII ranges, so the result does not
 * depend on the locale.
 */
#include "server/StoreIdentifiers.h"

#include <algorithm>

namespace TuvoCore {
namespace {
bool IsLetter(char c) { return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z'); }
bool IsDigit(char c) { return c >= '0' && c <= '9'; }
}  // namespace

bool StoreIdentifiers::IsPackageName(const std::string& id) {
    if (id.empty() || id.size() > kMaxLength) return false;
    int elements = 0;
    bool atStart = true;
    for (const char c : id) {
        if (c == '.') {
            // A dot where an element should begin means a leading or doubled dot.
            if (atStart) return false;
            atStart = true;
            continue;
        }
        if (atStart ? !IsLetter(c) : !(IsLetter(c) || IsDigit(c) || c == '_')) return false;
        if (atStart) ++elements;
        atStart = false;
    }
    // `atStart` is still true after a trailing dot. "com.tuvo" counts two elements and passes;
    // "com" counts one and fails.
    return !atStart && elements >= 2;
}

bool StoreIdentifiers::IsAppStoreId(const std::string& id) {
    return id.size() <= 20 && std::all_of(id.begin(), id.end(), IsDigit);
}

bool StoreIdentifiers::HasPrefix(const std::string& packageName, const std::string& prefix) {
    if (prefix.empty() || prefix == ".") return false;
    // The closing dot keeps the match on whole elements: "com.tuvo" becomes "com.tuvo.", which
    // holds "com.tuvo.game" but neither "com.tuvogames.game" nor "com.tuvo" itself.
    const std::string element = prefix.back() == '.' ? prefix : prefix + ".";
    return packageName.size() > element.size() && packageName.compare(0, element.size(), element) == 0;
}

}  // namespace TuvoCore
