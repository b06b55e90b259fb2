#pragma once
#include <memory>
#include <vector>

#include "core/LocalizationFont.h"

namespace TuvoCore {

// The font to use per font type. The list is shared with the localization service, not copied.
struct GameLocalizationFontsSettings {
    std::shared_ptr<std::vector<LocalizationFont>> localizationFonts =
        std::make_shared<std::vector<LocalizationFont>>();
};

}  // namespace TuvoCore
