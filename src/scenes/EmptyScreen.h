#pragma once
#include <string>

#include "engine/scene/GameObject.h"

namespace TuvoCore {

// A screen with nothing on it yet: a root "Canvas" and its first child, so scene moves work.
namespace EmptyScreen {
Engine::GameObject* Build(const std::string& firstChildName);
}

}  // namespace TuvoCore
