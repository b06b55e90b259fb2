#include "content/LocalizationFontTable.h"

namespace LocalizationFontTable {

// Filled when localized texts switch fonts; until then every text keeps its own font.
std::shared_ptr<std::vector<TuvoCore::LocalizationManager::LocalizationFont>> Fonts() {
    return std::make_shared<std::vector<TuvoCore::LocalizationManager::LocalizationFont>>();
}

}  // namespace LocalizationFontTable
