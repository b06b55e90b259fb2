/*
 * Adds a newly made audio state to the given collection.
 */
#include "engine/audio/AudioStates.h"

namespace Engine {

void AudioStates::AddTo(OwnedStates& into) { into.push_back(NewAudioSystem()); }

}  // namespace Engine
