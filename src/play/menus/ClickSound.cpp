/*
 * Plays the configured clip on pointer down, and stays silent when no sound manager exists.
 */
#include "play/menus/ClickSound.h"

#include "audio/SoundManager.h"

namespace TuvoCore {

ClickSound::ClickSound() { wantsUpdate = false; }

void ClickSound::OnPointerDown(Engine::PointerEventData&) {
    if (TuvoCore::SoundManager* sound = TuvoCore::SoundManager::instance().get()) sound->Play(clipName, volume);
}

}  // namespace TuvoCore
