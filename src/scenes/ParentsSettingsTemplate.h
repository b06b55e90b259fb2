#pragma once
#include "engine/scene/Prefab.h"

namespace TuvoCore {

// The parents' settings window (a title, a close button, a scroll view of rows: two volume
// sliders, two switches and the button to the data page) and the data page itself.
namespace ParentsSettingsTemplate {

Engine::Prefab Template();
Engine::Prefab DataReport();

}  // namespace ParentsSettingsTemplate

}  // namespace TuvoCore
