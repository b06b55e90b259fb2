/*
 * Wraps the JSON library so that parse and dump failures come back as values instead of
 * exceptions. Parsing also refuses documents nested beyond the caller's limit.
 */
#include "platform/Json.h"

#include <exception>

namespace Engine {
namespace {

// A type of its own, so that Parse can tell its depth refusal from the parser's own errors.
struct DepthExceeded {};

}  // namespace

JsonResult Json::Parse(std::string_view text, int maxDepth) {
    JsonResult result;
    using Event = nlohmann::ordered_json::parse_event_t;
    // The outermost container has depth 0, so maxDepth 1 accepts {"a":1} and refuses {"a":[]}.
    auto limit = [maxDepth](int depth, Event event, nlohmann::ordered_json&) {
        // The parser reports the depth of the container being opened; refuse before it grows.
        if ((event == Event::object_start || event == Event::array_start) && depth >= maxDepth)
            throw DepthExceeded{};
        return true;
    };
    try {
        result.value = nlohmann::ordered_json::parse(text.begin(), text.end(), limit);
        result.ok = true;
    } catch (const DepthExceeded&) {
        result.error = "JSON document nested deeper than " + std::to_string(maxDepth) + " levels";
    } catch (const std::exception& e) {
        result.error = e.what();
    }
    // A failed parse always yields null.
    if (!result.ok) result.value = nullptr;
    return result;
}

// Invalid UTF-8 in a string is written as U+FFFD instead of throwing; any other failure gives an
// empty string.
std::string Json::Dump(const nlohmann::ordered_json& value, int indent) {
    try {
        return value.dump(indent, ' ', false, nlohmann::ordered_json::error_handler_t::replace);
    } catch (const std::exception&) {
        return std::string();
    }
}

}  // namespace Engine
