#pragma once
#include <memory>
#include <vector>

#include "localization/LocalizationManager.h"

namespace TuvoCore {

// The font per font type that localized texts switch to.
namespace LocalizationFontTable {
std::shared_ptr<std::vector<TuvoCore::LocalizationManager::LocalizationFont>> Fonts();
}

}  // namespace TuvoCore
