#include "localization/LocalizationManager.h"

#include "core/GameLocalizationSettings.h"
#include "core/PersistentService.h"

namespace TuvoCore {

Engine::Ref<LocalizationManager> LocalizationManager::instance;

void LocalizationManager::Awake() { PersistentService::Claim(instance, this); }

void LocalizationManager::InitSettings(const GameLocalizationSettings& settings) {
    if (settings.localizationFontsSettings) _localizationFonts = settings.localizationFontsSettings->localizationFonts;
}

}  // namespace TuvoCore
