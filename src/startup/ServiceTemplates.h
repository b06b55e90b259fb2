#pragma once
#include <memory>

#include "core/GameExtraSettings.h"
#include "core/GameSettings.h"
#include "engine/scene/Prefab.h"
#include "startup/Loader.h"

namespace TuvoCore {

// The templates of the persistent services, one per service, as the start-up object creates them.
namespace ServiceTemplates {

Engine::Prefab SettingsManager(std::shared_ptr<const TuvoCore::GameSettings> settings,
                               std::shared_ptr<const TuvoCore::GameExtraSettings> extraSettings);
Engine::Prefab FileManager();
Engine::Prefab BackgroundMusic();
Engine::Prefab LocalizationManager();
Engine::Prefab ScreenLoader();
Engine::Prefab SoundManager();
Engine::Prefab WindowManager();
Engine::Prefab MoreGamesManager();

// Points every template field of the start-up object at these templates, with the given records.
void FillLoader(TuvoCore::Loader& loader, std::shared_ptr<const TuvoCore::GameSettings> settings,
                std::shared_ptr<const TuvoCore::GameExtraSettings> extraSettings);

}  // namespace ServiceTemplates

}  // namespace TuvoCore
