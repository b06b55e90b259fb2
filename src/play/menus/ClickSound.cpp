#include "play/menus/ClickSound.h"

#include "audio/SoundManager.h"

ClickSound::ClickSound() { wantsUpdate_ = false; }

void ClickSound::OnPointerDown(Engine::PointerEventData&) {
    if (TuvoCore::SoundManager* sound = TuvoCore::SoundManager::instance().get()) sound->Play(clipName, volume);
}
