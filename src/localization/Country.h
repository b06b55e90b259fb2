#pragma once
#include <string>
#include <vector>

namespace TuvoCore {

// One supported country. Countries are told apart by their title alone: the title is what the
// preferences store.
struct Country {
    std::string title;
    std::string flagAssetName;
    std::vector<std::string> countryCode;  // device codes ("US") that select this country

    bool operator==(const Country& other) const { return title == other.title; }
    bool operator==(const std::string& otherTitle) const { return title == otherTitle; }
};

}  // namespace TuvoCore
