#pragma once
#include <string>
#include <vector>

#include "core/GameLocalizationSettings.h"
#include "core/Name_Audio.h"
#include "core/Name_AudioEvent.h"
#include "core/Name_Back_Scene.h"
#include "core/Name_Window.h"
#include "engine/scene/Prefab.h"

namespace TuvoCore {

// The extra settings record: the tables each service pulls from the settings holder as it starts.
struct GameExtraSettings {
    // Played by a window on closing when its own close sound is empty.
    std::string defaultCloseWindowSound;
    Name_Window windows;
    Name_Back_Scene nameBackScene;
    Name_Audio backgroundMusics;
    Name_AudioEvent audioEvents;
    // Created once at start-up, in list order; each keeps itself alive.
    std::vector<Engine::Prefab> persistentObjects;
    GameLocalizationSettings localizationSettings;
    bool multiTouchEnabled = false;
};

}  // namespace TuvoCore
