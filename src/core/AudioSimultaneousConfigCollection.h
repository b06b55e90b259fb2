#pragma once
#include <vector>

#include "core/AudioStepConfigCollection.h"

namespace TuvoCore {

// A sound event: layers that all sound together when the event is played.
struct AudioSimultaneousConfigCollection {
    std::vector<AudioStepConfigCollection> simultaneousConfigs;
};

}  // namespace TuvoCore
