#pragma once
#include <string>
#include <vector>

#include "core/GameLocalizationSettings.h"
#include "core/SceneMusicTable.h"
#include "core/SoundEventTable.h"
#include "core/BackKeyTable.h"
#include "core/WindowTemplateTable.h"
#include "engine/scene/Prefab.h"

namespace TuvoCore {

// The extra settings record: the tables each service pulls from the settings holder as it starts.
struct GameExtraSettings {
    // Played by a window on closing when its own close sound is empty.
    std::string defaultCloseWindowSound;
    WindowTemplateTable windows;
    BackKeyTable nameBackScene;
    SceneMusicTable backgroundMusics;
    SoundEventTable audioEvents;
    // Created once at start-up, in list order; each keeps itself alive.
    std::vector<Engine::Prefab> persistentObjects;
    GameLocalizationSettings localizationSettings;
    bool multiTouchEnabled = false;
};

}  // namespace TuvoCore
