#pragma once
#include <string>

#include "core/LocalizationFontType.h"

namespace TuvoCore {

// A text and the font type to show it in.
struct LocalizedSentence {
    std::string sentence;
    LocalizationFontType fontType = LocalizationFontType::English;
};

}  // namespace TuvoCore
