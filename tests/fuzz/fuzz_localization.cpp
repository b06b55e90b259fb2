// Localization files: every entry read has a key, and writing the entries back and reading
// them again gives the same entries.
#include <cstdint>
#include <string>

#include "engine/data/Json.h"
#include "fuzz/FuzzCheck.h"
#include "fuzz/QuietLog.h"
#include "localization/LocalizationData.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    QuietLog quiet;
    using TuvoCore::LocalizationData;
    auto read = LocalizationData::FromJson(std::string(reinterpret_cast<const char*>(data), size), "fuzz.json");
    if (!read) return 0;
    nlohmann::ordered_json items = nlohmann::ordered_json::array();
    for (const auto& item : read->items) items.push_back({{"key", item.key}, {"value", item.value}});
    auto again = LocalizationData::FromJson(Engine::Json::Dump({{"items", items}}), "again.json");
    FUZZ_CHECK(again && again->items.size() == read->items.size(), "written entries read back");
    for (size_t i = 0; i < read->items.size(); ++i)
        FUZZ_CHECK(again->items[i].key == read->items[i].key && again->items[i].value == read->items[i].value,
                   "read, write, read gives the same entries");
    return 0;
}
