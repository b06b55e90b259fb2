#pragma once
#include <string>

#include "localization/Country_SupportedLanguages.h"

namespace TuvoCore {

// Content checks of a folder of text files: which keys each localized language's file lacks
// and which it defines twice. One report line per existing file.
class LocalizationFileCheck {
public:
    // Every file against every other file.
    static void CrossCheck(const Country_SupportedLanguages& countries, const std::string& folder);
    // Every file against the English file ("localizedText_en").
    static void EnglishCheck(const Country_SupportedLanguages& countries, const std::string& folder);

private:
    struct FileKeys;
    static void Run(const Country_SupportedLanguages& countries, const std::string& folder, bool english);
};

}  // namespace TuvoCore
