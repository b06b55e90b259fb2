#pragma once
#include <string>
#include <utility>
#include <vector>

#include "engine/base/Log.h"

namespace TuvoCore {

// A string-keyed content table: enumeration follows the order in which entries were
// added, and adding a key that is present already fails with the duplicate-key error.
template <typename V>
class KeyedTable {
public:
    using Value = V;
    using Entry = std::pair<std::string, V>;

    // False, with the duplicate-key error on the log, when the key is present already.
    bool Add(const std::string& key, V value) {
        if (Find(key)) {
            Engine::Log::Error("An item with the same key has already been added. Key: " + key);
            return false;
        }
        entries_.emplace_back(key, std::move(value));
        return true;
    }
    // The value under the key, or none.
    const V* Find(const std::string& key) const {
        for (const auto& e : entries_)
            if (e.first == key) return &e.second;
        return nullptr;
    }
    bool ContainsKey(const std::string& key) const { return Find(key) != nullptr; }
    size_t Count() const { return entries_.size(); }
    typename std::vector<Entry>::const_iterator begin() const { return entries_.begin(); }
    typename std::vector<Entry>::const_iterator end() const { return entries_.end(); }

private:
    std::vector<Entry> entries_;
};

}  // namespace TuvoCore
