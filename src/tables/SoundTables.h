#pragma once
#include "core/SceneMusicTable.h"
#include "core/SoundEventTable.h"

namespace TuvoCore {

// The extra settings' sound tables: named sound events and the background music per scene.
namespace SoundTables {

// Layers of variants made of the clips in the two sound folders.
TuvoCore::SoundEventTable AudioEvents();
// Music for the scenes that have their own loop. The start scene and the splash (which plays
// its own logo music) have none, and the language chooser keeps the music of the scene below.
TuvoCore::SceneMusicTable BackgroundMusics();

}  // namespace SoundTables

}  // namespace TuvoCore
