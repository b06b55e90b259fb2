#pragma once
#include <optional>
#include <string>
#include <vector>

#include "localization/LocalizationItem.h"

namespace TuvoCore {

// The content of one text file: an object whose "items" array holds the entries in order.
struct LocalizationData {
    std::vector<LocalizationItem> items;

    // Maps a document onto the record. None, with an error naming `source`, when the text is
    // not JSON. Members other than "items", "key" and "value" are ignored; an entry without a
    // string key or value is skipped with a warning.
    static std::optional<LocalizationData> FromJson(const std::string& text, const std::string& source);
};

}  // namespace TuvoCore
