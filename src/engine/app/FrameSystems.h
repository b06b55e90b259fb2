#pragma once
#include <span>

#include "engine/scene/Runtime.h"

namespace Engine {

// The per-frame systems of the engine, in the order a frame runs them; the engine context hands
// them to the frame loop as it starts.
struct FrameSystems {
    static std::span<const FrameSystem> List();
};

}  // namespace Engine
