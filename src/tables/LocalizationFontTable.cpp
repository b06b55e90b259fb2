#include "tables/LocalizationFontTable.h"

#include "engine/raster/FontLibrary.h"
#include "tables/ArtCatalog.h"

namespace TuvoCore {

namespace LocalizationFontTable {

// One font per font type, in font-type order; each keeps the text's own style.
std::shared_ptr<std::vector<TuvoCore::LocalizationManager::LocalizationFont>> Fonts() {
    auto fonts = std::make_shared<std::vector<TuvoCore::LocalizationManager::LocalizationFont>>();
    for (size_t type = 0; type < ArtCatalog::kFontPatterns.size(); ++type) {
        fonts->push_back({static_cast<TuvoCore::LocalizationManager::FontType>(type),
                          Engine::FontLibrary::Get(ArtCatalog::kFontPatterns[type]), Engine::FontStyle::Normal});
    }
    return fonts;
}

}  // namespace LocalizationFontTable

}  // namespace TuvoCore
