#pragma once
#include "core/LocalizationFontType.h"
#include "engine/raster/Font.h"

namespace TuvoCore {

// The font for one font type: a row of the settings' font list, read by the localization
// service.
struct LocalizationFont {
    LocalizationFontType key = LocalizationFontType::English;
    Engine::FontPtr defaultFont;
    Engine::FontStyle defaultFontStyle = Engine::FontStyle::Normal;
};

}  // namespace TuvoCore
