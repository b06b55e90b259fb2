#pragma once
#include "engine/base/Math.h"
#include "engine/scene/GameObject.h"

namespace TuvoCore {

// The flag button that opens the language chooser: a round frame with the current country's
// flag inside, placed with point anchors on a screen.
namespace LanguagesButtonTemplate {
Engine::GameObject* Make(Engine::GameObject* parent, Engine::Vector2 anchor, Engine::Vector2 position);
}

}  // namespace TuvoCore
