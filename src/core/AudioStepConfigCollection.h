#pragma once
#include <vector>

#include "core/AudioConfig.h"

namespace TuvoCore {

// The variants of one event layer; each play of the event takes the next one in turn.
struct AudioStepConfigCollection {
    std::vector<AudioConfig> stepConfigs;
};

}  // namespace TuvoCore
