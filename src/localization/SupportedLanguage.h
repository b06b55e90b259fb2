#pragma once
#include <string>

#include "core/LocalizationFontType.h"
#include "localization/SystemLanguage.h"

namespace TuvoCore {

// One language of a country.
struct SupportedLanguage {
    SystemLanguage systemLanguage = SystemLanguage::English;
    std::string textAssetName;  // picture of the language's name under the flags folder
    bool isLocalized = true;    // false: listed as coming soon, never chosen
    LocalizationFontType fontType = LocalizationFontType::English;
    std::string languageKey;  // file name of the language's text files
    bool isRTL = false;
};

}  // namespace TuvoCore
