#pragma once
#include "core/Name_Audio.h"
#include "core/Name_AudioEvent.h"

namespace TuvoCore {

// The extra settings' sound tables: named sound events and the background music per scene.
namespace SoundTables {

// Layers of variants made of the clips in the two sound folders.
TuvoCore::Name_AudioEvent AudioEvents();
// Music for the scenes that have their own loop. The start scene and the splash (which plays
// its own logo music) have none, and the language chooser keeps the music of the scene below.
TuvoCore::Name_Audio BackgroundMusics();

}  // namespace SoundTables

}  // namespace TuvoCore
