#include "audio/SoundManager.h"

namespace TuvoCore {

SoundManager* SoundManager::instance = nullptr;

void SoundManager::Awake() {}
void SoundManager::Start() {}
void SoundManager::OnApplicationQuit() { _applicationIsQuitting = true; }

void SoundManager::Play(const std::string&, float, float, int32_t, bool) {}
void SoundManager::PlayDelayed(const std::string&, float, float, float, int32_t, bool) {}
void SoundManager::PlayEvent(const std::string&, int32_t) {}
float SoundManager::GetSoundLength(const std::string&) { return 0.f; }
bool SoundManager::IsPlaying(int32_t) { return false; }
void SoundManager::Stop(int32_t) {}
void SoundManager::AddAudioEvents(const Name_AudioEvent&) {}

}  // namespace TuvoCore
