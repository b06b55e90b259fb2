/*
 * Converts a map of typed values to JSON text that groups them by type, and back. Decoding parses
 * the text, checks its outer shape, then fills a scratch map with ints, floats and strings in that
 * order, and hands it over only once all three steps have passed. Encoding files each value under
 * the type it holds. The size helpers go through the same dump code, so a caller can estimate the
 * text without building it.
 */
#include "engine/data/PrefsCodec.h"

#include <cmath>
#include <cstdint>
#include <limits>

#include "engine/data/Json.h"

namespace Engine {
namespace {

using Document = nlohmann::ordered_json;

constexpr const char* kInts = "int";
constexpr const char* kFloats = "float";
constexpr const char* kStrings = "string";
// Indentation, quotes, colon, comma and newline around one member at indent 1.
constexpr size_t kEntryPunctuation = 6;

// Runs first on an empty map, so unlike the other two it has no clash with another type to look
// for.
bool AddInts(const Document& section, PrefsCodec::Values& out, std::string& error) {
    for (const auto& [key, v] : section.items()) {
        // The unsigned case is tested as uint64_t before any signed read: 18446744073709551615
        // read as int64_t would become -1 and pass.
        if (!v.is_number_integer() || (v.is_number_unsigned() && v.get<uint64_t>() > INT32_MAX) ||
            (!v.is_number_unsigned() && (v.get<int64_t>() < INT32_MIN || v.get<int64_t>() > INT32_MAX))) {
            error = "int \"" + key + "\" is not a 32-bit integer";
            return false;
        }
        out[key] = static_cast<int>(v.get<int64_t>());
    }
    return true;
}

bool AddFloats(const Document& section, PrefsCodec::Values& out, std::string& error) {
    for (const auto& [key, v] : section.items()) {
        // A value that is not a number becomes NaN, so the finite test below refuses it too. Whole
        // numbers such as 2 are accepted.
        double d = v.is_number() ? v.get<double>() : std::nan("");
        // The range is checked on the double, because casting something like 1e39 to float would
        // be undefined.
        if (!std::isfinite(d) || std::fabs(d) > std::numeric_limits<float>::max()) {
            error = "float \"" + key + "\" is not a finite 32-bit number";
            return false;
        }
        if (out.count(key)) {
            error = "key \"" + key + "\" appears with two types";
            return false;
        }
        out[key] = static_cast<float>(d);
    }
    return true;
}

bool AddStrings(const Document& section, PrefsCodec::Values& out, std::string& error, std::string* dropped) {
    for (const auto& [key, v] : section.items()) {
        if (!v.is_string()) {
            error = "string \"" + key + "\" is not a string";
            return false;
        }
        if (out.count(key)) {
            error = "key \"" + key + "\" appears with two types";
            return false;
        }
        // An overlong string is skipped without failing the decode. The clash test comes first, so
        // a key used twice is an error even when its string is too long.
        if (v.get_ref<const std::string&>().size() > PrefsCodec::kMaxStringBytes) {
            if (dropped) *dropped += (dropped->empty() ? "\"" : ", \"") + key + "\"";
            continue;
        }
        out[key] = v.get<std::string>();
    }
    return true;
}

bool CheckSections(const Document& doc, std::string& error) {
    if (!doc.is_object()) {
        error = "the document is not an object";
        return false;
    }
    for (const auto& [name, section] : doc.items()) {
        if (name != kInts && name != kFloats && name != kStrings) {
            error = "unknown section \"" + name + "\"";
            return false;
        }
        if (!section.is_object()) {
            error = "section \"" + name + "\" is not an object";
            return false;
        }
    }
    return true;
}

Document ValueDocument(const PrefsCodec::Value& value) {
    if (const int* i = std::get_if<int>(&value)) return *i;
    // Widening is exact, so 0.1f is written as about 0.10000000149 and casts back to the same
    // float.
    if (const float* f = std::get_if<float>(&value)) return static_cast<double>(*f);
    return std::get<std::string>(value);
}

}  // namespace

bool PrefsCodec::Decode(const std::string& text, Values& out, std::string& error, std::string* dropped) {
    JsonResult doc = Json::Parse(text, 4);
    if (!doc.ok) {
        error = doc.error;
        return false;
    }
    if (!CheckSections(doc.value, error)) return false;
    // The contains test keeps operator[] from adding a null member for a missing section, which
    // reads as empty instead.
    auto section = [&](const char* name) { return doc.value.contains(name) ? doc.value[name] : Document::object(); };
    Values values;
    if (!AddInts(section(kInts), values, error) || !AddFloats(section(kFloats), values, error) ||
        !AddStrings(section(kStrings), values, error, dropped))
        return false;
    out = std::move(values);
    return true;
}

std::string PrefsCodec::Encode(const Values& values) {
    // The three sections are created up front, so they are written in this order even when empty.
    Document doc = {{kInts, Document::object()}, {kFloats, Document::object()}, {kStrings, Document::object()}};
    for (const auto& [key, value] : values) {
        const char* section = std::holds_alternative<int>(value)     ? kInts
                              : std::holds_alternative<float>(value) ? kFloats
                                                                     : kStrings;
        doc[section][key] = ValueDocument(value);
    }
    return Json::Dump(doc, 1) + "\n";
}

size_t PrefsCodec::EntryBytes(const std::string& key, const Value& value) {
    return Json::Dump(Document(key)).size() + Json::Dump(ValueDocument(value)).size() + kEntryPunctuation;
}

size_t PrefsCodec::EmptyBytes() { return Encode({}).size(); }

}  // namespace Engine
