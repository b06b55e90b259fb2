// JSON documents: the depth limit holds, and an accepted document dumps and parses to itself.
#include <cstdint>
#include <string_view>

#include "engine/data/Json.h"
#include "fuzz/FuzzCheck.h"
#include "fuzz/QuietLog.h"

namespace {
int Depth(const nlohmann::ordered_json& value) {
    int deepest = 0;
    if (value.is_structured())
        for (const auto& child : value) deepest = std::max(deepest, Depth(child));
    return value.is_structured() ? deepest + 1 : 0;
}
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    QuietLog quiet;
    if (size == 0) return 0;
    // The first byte picks the depth limit, so shallow limits are exercised too.
    const int maxDepth = 1 + data[0] % Engine::Json::kDefaultMaxDepth;
    const std::string_view text(reinterpret_cast<const char*>(data + 1), size - 1);
    Engine::JsonResult parsed = Engine::Json::Parse(text, maxDepth);
    if (!parsed.ok) {
        FUZZ_CHECK(!parsed.error.empty(), "a refused document names its fault");
        return 0;
    }
    FUZZ_CHECK(Depth(parsed.value) <= maxDepth, "no accepted document is deeper than the limit");
    Engine::JsonResult again = Engine::Json::Parse(Engine::Json::Dump(parsed.value), maxDepth);
    FUZZ_CHECK(again.ok, "a dumped document parses");
    // NaN cannot come from text, so equality is exact.
    FUZZ_CHECK(again.value == parsed.value, "parse, dump, parse gives the same document");
    return 0;
}
