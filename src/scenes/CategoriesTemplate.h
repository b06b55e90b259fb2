#pragma once
#include "engine/scene/Prefab.h"

namespace TuvoCore {

// The category window: a dimmed screen, a panel with the grid of fifteen icons (three columns
// when the screen is upright, five when it lies) and a close button.
namespace CategoriesTemplate {

Engine::Prefab Template();
// One entry of the grid: a cell whose first child carries the icon's image and button.
Engine::Prefab ItemTemplate();

}  // namespace CategoriesTemplate

}  // namespace TuvoCore
