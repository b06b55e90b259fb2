#pragma once
#include <memory>

#include "core/GameLocalizationFontsSettings.h"

namespace TuvoCore {

// Font settings for localized text.
struct GameLocalizationSettings {
    // May be unset; then the localization service keeps its own font list.
    std::shared_ptr<const GameLocalizationFontsSettings> localizationFontsSettings;
};

}  // namespace TuvoCore
