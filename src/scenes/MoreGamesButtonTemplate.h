#pragma once
#include "engine/base/Math.h"
#include "engine/scene/GameObject.h"

namespace TuvoCore {

// The more-games button: a square that shows the button's own picture until the catalogue is
// ready, then slides in by `slideFrom` reversed and shows a promoted game's icon.
namespace MoreGamesButtonTemplate {

inline constexpr const char* kName = "MoreGamesButton";
inline constexpr float kSize = 180;

Engine::GameObject* Make(Engine::GameObject* parent, Engine::Vector2 anchor, Engine::Vector2 position,
                         Engine::Vector2 slideFrom);

}  // namespace MoreGamesButtonTemplate

}  // namespace TuvoCore
