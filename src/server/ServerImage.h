#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <utility>

#include <nlohmann/json.hpp>

namespace TuvoCore {

// One shared image of the portfolio. The members stay text as published; the accessors parse
// on every read and give none (with a log line) for text that is not a number.
struct ServerImage {
    std::string url;
    std::string priority;
    std::string timestamp;
    std::string size;
    std::string imageRatio;

    // By member name; a member that is missing or not a scalar leaves its field empty.
    static ServerImage FromJson(const nlohmann::ordered_json& value);

    const std::string& Url() const { return url; }
    std::optional<int64_t> Priority() const;
    std::optional<int64_t> Timestamp() const;
    // "{830,200}": the first and last characters are dropped, the rest split at the comma.
    std::optional<std::pair<int, int>> Size() const;
    std::optional<float> ImageRatio() const;
};

}  // namespace TuvoCore
