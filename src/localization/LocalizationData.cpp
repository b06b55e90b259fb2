/*
 * Parses the text of a localization file and maps its "items" array, in order, onto
 * LocalizationItem records, passing over entries that do not fit.
 */
#include "localization/LocalizationData.h"

#include "engine/base/Log.h"
#include "engine/data/Json.h"

namespace TuvoCore {

namespace {
std::optional<LocalizationItem> MapItem(const nlohmann::ordered_json& item) {
    if (!item.is_object()) return std::nullopt;
    auto key = item.find("key");
    auto value = item.find("value");
    // The end checks must come first, as an end iterator may not be followed to ask for its type.
    if (key == item.end() || value == item.end() || !key->is_string() || !value->is_string()) return std::nullopt;
    return LocalizationItem{key->get<std::string>(), value->get<std::string>()};
}
}  // namespace

std::optional<LocalizationData> LocalizationData::FromJson(const std::string& text, const std::string& source) {
    Engine::JsonResult parsed = Engine::Json::Parse(text);
    if (!parsed.ok) {
        Engine::Log::Error("The text file " + source + " is not valid JSON: " + parsed.error);
        return std::nullopt;
    }
    LocalizationData data;
    // Valid JSON of another shape gives an empty record, not none, so callers can tell it from a
    // parse failure.
    if (!parsed.value.is_object()) return data;
    auto items = parsed.value.find("items");
    if (items == parsed.value.end() || !items->is_array()) return data;
    int index = 0;
    for (const auto& item : *items) {
        if (auto mapped = MapItem(item))
            data.items.push_back(std::move(*mapped));
        else
            Engine::Log::Warning("The text file " + source + " has an entry without a text key and value: item " +
                                 std::to_string(index));
        // Skipped entries count too, so the warning gives the position in the file's array.
        ++index;
    }
    return data;
}

}  // namespace TuvoCore
