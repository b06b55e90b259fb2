#pragma once
#include <atomic>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

namespace Engine {

// Outcome of a parse: either a document or the reason there is none. (The exception check
// cannot see that nlohmann's moves do not throw.)
struct JsonResult {  // NOLINT(bugprone-exception-escape)
    bool ok = false;
    nlohmann::ordered_json value;
    std::string error;
};

// JSON reading and writing that never throws to its caller. Documents keep their member order.
class Json {
public:
    // Deep enough for every document the game reads; deep nesting only comes from hostile input.
    static constexpr int kDefaultMaxDepth = 64;

    // Parses `text` in time linear in its size; a document nested deeper than `maxDepth` is
    // refused, because copying or dumping a very deep tree recurses and can exhaust the stack.
    // A parse on a worker ends early, refused, once `stop` is set.
    static JsonResult Parse(std::string_view text, int maxDepth = kDefaultMaxDepth,
                            const std::atomic<bool>* stop = nullptr);

    // Serialises `value` (compact when indent < 0). Invalid UTF-8 in strings is replaced, not thrown.
    static std::string Dump(const nlohmann::ordered_json& value, int indent = -1);
};

}  // namespace Engine
