#pragma once
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "audio/BackgroundMusicConfig.h"

namespace TuvoCore {

// Scene name to its music, enumerated in the order the entries were added. The configs
// are shared, so a table handed on reads the same records as the settings.
class Name_Audio {
public:
    using Value = std::shared_ptr<BackgroundMusicConfig>;
    using Entry = std::pair<std::string, Value>;

    // False, with the duplicate-key error on the log, when the key is present already.
    bool Add(const std::string& key, Value value);
    // The value under the key, or none.
    const Value* Find(const std::string& key) const;
    size_t Count() const { return entries_.size(); }
    std::vector<Entry>::const_iterator begin() const { return entries_.begin(); }
    std::vector<Entry>::const_iterator end() const { return entries_.end(); }

private:
    std::vector<Entry> entries_;
};

}  // namespace TuvoCore
