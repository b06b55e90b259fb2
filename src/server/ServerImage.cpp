/*
 * Turns one JSON object of a portfolio into a record of plain texts and, on request, into numbers.
 * `FromJson` judges nothing, so a malformed value comes to light only when an accessor parses it.
 * Whole numbers, the two halves of a size included, go through `ParseWhole`, while the ratio has
 * its own float parse. No parsed value is kept, so reading a bad field twice logs twice, and
 * callers must handle an empty optional.
 */
#include "server/ServerImage.h"

#include <charconv>
#include <cstdlib>
#include <string_view>

#include "engine/base/Log.h"
#include "engine/data/Json.h"

namespace TuvoCore {

namespace {
// Lets the server publish a number either quoted or bare: "5" and 5 both end up as the text 5.
// Objects, arrays and null become empty text.
std::string ScalarText(const nlohmann::ordered_json& value) {
    if (value.is_string()) return value.get<std::string>();
    if (value.is_structured() || value.is_null()) return std::string();
    return Engine::Json::Dump(value);
}

// Integers as the platform's number reader takes them: surrounding spaces allowed.
template <typename T>
std::optional<T> ParseWhole(std::string text, const char* field) {
    // `from_chars` skips no whitespace itself, so without this trim the " 4" of "(3, 4)" would
    // fail.
    const auto first = text.find_first_not_of(" \t");
    text = first == std::string::npos ? std::string() : text.substr(first, text.find_last_not_of(" \t") - first + 1);
    T number{};
    const char* end = text.data() + text.size();
    auto [at, ec] = std::from_chars(text.data(), end, number);
    // The whole text must be used up: "12px" stops at the 'p' and is refused, as is a number too
    // large for `T`.
    if (text.empty() || ec != std::errc() || at != end) {
        Engine::Log::Error(std::string("ServerImage ") + field + " \"" + text + "\" is not in a correct format");
        return std::nullopt;
    }
    return number;
}
}  // namespace

ServerImage ServerImage::FromJson(const nlohmann::ordered_json& value) {
    ServerImage image;
    if (!value.is_object()) return image;
    auto read = [&value](const char* key, std::string& field) {
        if (auto it = value.find(key); it != value.end()) field = ScalarText(*it);
    };
    read("url", image.url);
    read("priority", image.priority);
    read("timestamp", image.timestamp);
    read("size", image.size);
    read("imageRatio", image.imageRatio);
    return image;
}

std::optional<int64_t> ServerImage::Priority() const { return ParseWhole<int64_t>(priority, "priority"); }

std::optional<int64_t> ServerImage::Timestamp() const { return ParseWhole<int64_t>(timestamp, "timestamp"); }

// The server writes a size as two integers between a pair of brackets: "{830,200}", "[1,2]", "(3, 4)".
std::optional<std::pair<int, int>> ServerImage::Size() const {
    // Matching brackets share an index in the two strings, so "[1,2]" passes and "[1,2}" does not.
    static constexpr std::string_view kOpening = "{[(", kClosing = "}])";
    const size_t bracket = size.empty() ? std::string::npos : kOpening.find(size.front());
    const size_t comma = size.find(',');
    if (bracket == std::string::npos || size.size() < 2 || size.back() != kClosing[bracket] ||
        comma == std::string::npos) {
        Engine::Log::Error("ServerImage size \"" + size + "\" is not in a correct format");
        return std::nullopt;
    }
    // For "{830,200}" the comma is at 4 and the length is 9: three characters from 1 give "830",
    // three from 5 give "200". A second comma stays in the height's text and fails there.
    auto width = ParseWhole<int>(size.substr(1, comma - 1), "size");
    auto height = ParseWhole<int>(size.substr(comma + 1, size.size() - comma - 2), "size");
    if (!width || !height) return std::nullopt;
    if (*width < 0 || *height < 0) {
        Engine::Log::Error("ServerImage size \"" + size + "\" is not a pixel size");
        return std::nullopt;
    }
    return std::make_pair(*width, *height);
}

std::optional<float> ServerImage::ImageRatio() const {
    const char* begin = imageRatio.c_str();
    char* end = nullptr;
    // `strtof` stops at the first character it can't use, so `end` must reach the end of the text;
    // "1.5x" is refused.
    const float ratio = std::strtof(begin, &end);
    if (imageRatio.empty() || end != begin + imageRatio.size()) {
        Engine::Log::Error("ServerImage imageRatio \"" + imageRatio + "\" is not in a correct format");
        return std::nullopt;
    }
    return ratio;
}

}  // namespace TuvoCore
