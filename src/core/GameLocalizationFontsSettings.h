#pragma once
#include <memory>
#include <vector>

#include "localization/LocalizationManager.h"

namespace TuvoCore {

// The font to use per font type. The list is shared with the localization service, not copied.
struct GameLocalizationFontsSettings {
    std::shared_ptr<std::vector<LocalizationManager::LocalizationFont>> localizationFonts =
        std::make_shared<std::vector<LocalizationManager::LocalizationFont>>();
};

}  // namespace TuvoCore
