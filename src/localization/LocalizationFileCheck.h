#pragma once
#include <string>

#include "localization/CountryLanguages.h"

namespace TuvoCore {

// Content checks of a folder of text files: which keys each localized language's file lacks
// and which it defines twice. One report line per existing file.
class LocalizationFileCheck {
public:
    // Every file against every other file.
    static void CrossCheck(const CountryLanguages& countries, const std::string& folder);
    // Every file against the English file ("localizedText_en").
    static void EnglishCheck(const CountryLanguages& countries, const std::string& folder);

private:
    struct FileKeys;
    static void Run(const CountryLanguages& countries, const std::string& folder, bool english);
};

}  // namespace TuvoCore
