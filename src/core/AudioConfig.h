#pragma once
#include <string>

namespace TuvoCore {

// One variant of an event layer: which clip, how loud and at what speed.
struct AudioConfig {
    std::string audioClipId;
    float volume = 1.f;
    float pitch = 1.f;
};

}  // namespace TuvoCore
