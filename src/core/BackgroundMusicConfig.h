#pragma once
#include "engine/audio/AudioClip.h"

namespace TuvoCore {

// The music of one scene: the clip itself and the player's volume and pitch while it plays.
struct BackgroundMusicConfig {
    Engine::AudioClipPtr audioClip;
    float volume = 1.f;
    float pitch = 1.f;
};

}  // namespace TuvoCore
