#pragma once
#include "engine/scene/Prefab.h"

namespace TuvoCore {

// The rate-us window: a question, rate now, never ask again, and a close button.
namespace RateUsTemplate {

Engine::Prefab Template();

}  // namespace RateUsTemplate

}  // namespace TuvoCore
