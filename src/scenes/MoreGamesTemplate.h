#pragma once
#include "engine/scene/Prefab.h"

namespace TuvoCore {

// The more-games window ("MoreGames") and the banner it fills with each promoted game.
namespace MoreGamesTemplate {

// Making the window's template also sets its opening rule: no window while the catalogue
// has no game to show.
Engine::Prefab Template();
Engine::Prefab BannerTemplate();

}  // namespace MoreGamesTemplate

}  // namespace TuvoCore
