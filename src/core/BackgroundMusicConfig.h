#pragma once
#include <string>

#include "engine/audio/AudioClip.h"

namespace TuvoCore {

// The music of one scene: the clip itself, or the asset path it is read from when the scene
// first plays it, and the player's volume and pitch while it plays.
struct BackgroundMusicConfig {
    Engine::AudioClipPtr audioClip;
    float volume = 1.f;
    float pitch = 1.f;
    std::string clipPath;  // read when first needed, when there is no audioClip
};

}  // namespace TuvoCore
