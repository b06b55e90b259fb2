/*
 * Compares the keys of the text files in one folder and logs what each file lacks or repeats. Both
 * public checks go through Run, which reads the files into FileKeys records, then fills the
 * missing lists, and last logs the reports. The comparison has to wait until the reading is done,
 * since a key from a later file can be missing from an earlier one.
 */
#include "localization/LocalizationFileCheck.h"

#include <algorithm>
#include <set>
#include <vector>

#include "engine/assets/Resources.h"
#include "engine/base/Log.h"
#include "localization/LocalizationData.h"

namespace TuvoCore {

namespace {
constexpr const char* kEnglishKey = "localizedText_en";

bool Has(const std::vector<std::string>& list, const std::string& key) {
    return std::find(list.begin(), list.end(), key) != list.end();
}

void AddMissing(std::vector<std::string>& missing, const std::vector<std::string>& keys, const std::string& key) {
    if (!Has(keys, key) && !Has(missing, key)) missing.push_back(key);
}

// pop_back drops the comma after the last key. It runs for an empty list too and then takes the
// last character already in the report, so the report must not be empty.
void AppendList(std::string& report, const std::vector<std::string>& keys) {
    for (const std::string& key : keys) report += " " + key + ",";
    report.pop_back();
}
}  // namespace

struct LocalizationFileCheck::FileKeys {
    std::string languageKey;
    std::vector<std::string> keys;
    std::vector<std::string> duplicates;
    std::vector<std::string> missing;
};

void LocalizationFileCheck::CrossCheck(const CountryLanguages& countries, const std::string& folder) {
    Run(countries, folder, false);
}

void LocalizationFileCheck::EnglishCheck(const CountryLanguages& countries, const std::string& folder) {
    Run(countries, folder, true);
}

void LocalizationFileCheck::Run(const CountryLanguages& countries, const std::string& folder, bool english) {
    std::vector<FileKeys> files;
    std::vector<std::string> englishKeys;
    std::set<std::string> seen;
    for (const auto& entry : countries) {
        for (const SupportedLanguage& language : entry.second.supportedLanguages) {
            // The flag is tested first, so an entry not marked localized does not use up its key;
            // a language listed under several countries is read once.
            if (!language.isLocalized || !seen.insert(language.languageKey).second) continue;
            Engine::TextAssetPtr asset = Engine::Resources::LoadText(folder + "/" + language.languageKey);
            if (!asset) {
                Engine::Log::Error("File " + language.languageKey + " NOT EXIST !!!");
                continue;
            }
            FileKeys file{language.languageKey, {}, {}, {}};
            // Text that is not JSON leaves the record without keys, yet it still takes part in the
            // comparison and the report.
            if (auto data = LocalizationData::FromJson(asset->text(), folder + "/" + language.languageKey)) {
                for (const LocalizationItem& item : data->items) {
                    // A key found three times gives three keys and two duplicates, so the reported
                    // entry count includes the repeats.
                    if (Has(file.keys, item.key)) file.duplicates.push_back(item.key);
                    file.keys.push_back(item.key);
                }
            }
            if (english && language.languageKey == kEnglishKey)
                englishKeys.insert(englishKeys.end(), file.keys.begin(), file.keys.end());
            // The move empties the record, so the English keys have to be copied before it.
            files.push_back(std::move(file));
        }
    }
    if (english) {
        for (const std::string& key : englishKeys)
            for (FileKeys& other : files) AddMissing(other.missing, other.keys, key);
    } else {
        // With files {a, b, b} and {a, c}, the first lacks c and the second lacks b, listed once.
        for (size_t f = 0; f < files.size(); ++f)
            for (const std::string& key : files[f].keys)
                for (size_t g = 0; g < files.size(); ++g)
                    if (g != f) AddMissing(files[g].missing, files[g].keys, key);
    }
    for (const FileKeys& file : files) {
        std::string report = "File " + file.languageKey + " has " + std::to_string(file.keys.size()) + " entries (" +
                             std::to_string(file.duplicates.size()) + " duplicates), " +
                             std::to_string(file.missing.size()) + " missing:\n";
        AppendList(report, file.missing);
        report += "\n\nDUPLICATES = ";
        AppendList(report, file.duplicates);
        report += "\n";
        Engine::Log::Info(report);
    }
}

}  // namespace TuvoCore
