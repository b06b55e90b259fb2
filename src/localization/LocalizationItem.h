#pragma once
#include <string>

namespace TuvoCore {

// One entry of a text file: {"key": ..., "value": ...}.
struct LocalizationItem {
    std::string key;
    std::string value;
};

}  // namespace TuvoCore
