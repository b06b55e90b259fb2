#include "audio/BackgroundMusic.h"

namespace TuvoCore {

BackgroundMusic* BackgroundMusic::instance = nullptr;

void BackgroundMusic::Awake() {}
void BackgroundMusic::OnDestroy() {}
void BackgroundMusic::AddAudio(const Name_Audio&) {}
void BackgroundMusic::LoadBackgroundMusic(Engine::Scene*) {}

}  // namespace TuvoCore
