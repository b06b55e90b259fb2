#pragma once
#include <cstdint>

namespace TuvoCore {

// The font types of the localized sentences; reached as LocalizationManager::FontType. It stands
// on its own so the language records can name it without the whole service.
enum class LocalizationFontType : int32_t {
    English = 0,
    Hebrew = 1,
    Russian = 2,
    Japanese = 3,
    ChineseSimplified = 4,
    ChineseTraditional = 5,
    Thai = 6,
};

}  // namespace TuvoCore
