#pragma once
#include <string>

namespace TuvoCore {

// Counters kept in the stored preferences (launches, finished games).
class PreferenceCounter {
public:
    // Adds one to the count under `key`; a count never stored starts from zero.
    static void Increment(const std::string& key);
};

}  // namespace TuvoCore
