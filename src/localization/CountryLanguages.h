#pragma once
#include <utility>
#include <vector>

#include "localization/Country.h"
#include "localization/SupportedLanguages.h"

namespace TuvoCore {

// The content table of countries and their languages, enumerated in the order entered.
// Entries are separate records: two entries may carry the same title (a content mistake that
// the lookups report), because a country's identity in the table is its entry, not its title.
class CountryLanguages {
public:
    using Entry = std::pair<Country, SupportedLanguages>;
    using const_iterator = std::vector<Entry>::const_iterator;

    void Add(Country country, SupportedLanguages languages) {
        entries_.emplace_back(std::move(country), std::move(languages));
    }
    size_t Count() const { return entries_.size(); }
    bool empty() const { return entries_.empty(); }
    const Entry& front() const { return entries_.front(); }
    const_iterator begin() const { return entries_.begin(); }
    const_iterator end() const { return entries_.end(); }

private:
    std::vector<Entry> entries_;
};

}  // namespace TuvoCore
