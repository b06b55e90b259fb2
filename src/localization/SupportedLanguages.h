#pragma once
#include <vector>

#include "localization/SupportedLanguage.h"

namespace TuvoCore {

// The languages of one country, in the order entered.
struct SupportedLanguages {
    std::vector<SupportedLanguage> supportedLanguages;
};

}  // namespace TuvoCore
