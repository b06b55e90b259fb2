/*
 * Hands the localization documents of each localized language, then two plain texts, from the
 * recipes' text folder to the output. A document is read whole, parsed only to check its form and
 * collect its keys, and compared with the key tables of its folder. The original text is passed
 * on, not a re-serialized copy. The first problem throws, so later texts are not reached.
 */
#include <fstream>
#include <nlohmann/json.hpp>
#include <set>
#include <sstream>
#include <stdexcept>
#include <string>

#include "Groups.h"
#include "tables/ArtCatalog.h"

using namespace TuvoCore;

namespace Art {

using namespace ArtCatalog;
namespace fs = std::filesystem;

namespace {

std::string ReadAll(const fs::path& f) {
    // Binary mode keeps line endings as they are in the recipe on every platform.
    std::ifstream in(f, std::ios::binary);
    if (!in) throw std::runtime_error("missing recipe " + f.string());
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
}

// Checks the localization format (an object whose "items" are {key, value} strings) and
// returns the keys the file defines.
std::set<std::string> CheckLocalization(const std::string& text, const std::string& name) {
    // With exceptions off, malformed JSON comes back as a discarded value, so the error below can
    // name the file.
    const nlohmann::json j = nlohmann::json::parse(text, nullptr, false);
    if (j.is_discarded() || !j.is_object() || !j.contains("items") || !j["items"].is_array())
        throw std::runtime_error(name + " is not a localization document");
    std::set<std::string> keys;
    for (const auto& item : j["items"]) {
        if (!item.is_object() || !item.contains("key") || !item["key"].is_string() || !item.contains("value") ||
            !item["value"].is_string())
            throw std::runtime_error(name + " has an item without string key and value");
        // insert() reports false in second when the key is already in the set, so a repeated key
        // throws.
        if (!keys.insert(item["key"].get<std::string>()).second)
            throw std::runtime_error(name + " defines " + item["key"].get<std::string>() + " twice");
    }
    return keys;
}

void Require(const std::set<std::string>& have, const std::string& key, const std::string& file) {
    // Only presence counts: a key with an empty value passes, and so do extra keys.
    if (!have.count(key)) throw std::runtime_error(file + " lacks the key " + key);
}

}  // namespace

void GenerateTexts(Output& out, const Context& ctx) {
    const fs::path src = ctx.recipes / "text";
    for (const CountryInfo& c : kCountries) {
        for (int i = 0; i < c.languageCount(); ++i) {
            const LanguageInfo& l = c.languages[size_t(i)];
            if (!l.isLocalized) continue;
            for (const char* folder : {kCoreLocalizationFolder, kGameLocalizationFolder}) {
                const std::string rel = std::string(folder) + l.languageKey + ".json";
                const std::string text = ReadAll(src / rel);
                const auto keys = CheckLocalization(text, rel);
                // Compares pointers, not characters; this works because the loop copies these same
                // constants.
                if (folder == kCoreLocalizationFolder) {
                    for (const char* k : kCoreTextKeys) Require(keys, k, rel);
                } else {
                    for (const char* k : kGameTextKeys) Require(keys, k, rel);
                    for (const CategoryInfo& cat : kCategories)
                        Require(keys, std::string(kCategoryTextKeyPrefix) + cat.key, rel);
                }
                out.Text(rel, text);
            }
        }
    }
    out.Text(std::string(kPrivacyText) + ".txt", ReadAll(src / (std::string(kPrivacyText) + ".txt")));
    out.Text(std::string(kTermsText) + ".txt", ReadAll(src / (std::string(kTermsText) + ".txt")));
}

}  // namespace Art
