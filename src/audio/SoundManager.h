#pragma once
#include <cstdint>
#include <map>
#include <string>

#include "platform/AudioClip.h"
#include "platform/AudioSource.h"
#include "platform/Component.h"

namespace TuvoCore {

class Name_AudioEvent;

// The persistent sound-effect service: every packaged clip by name, numbered channels and the
// named sound events of the extra settings.
class SoundManager : public Engine::Component {
public:
    static SoundManager* instance;

    void Play(const std::string& clipName, float volume = 1.f, float pitch = 1.f, int32_t channel = 0,
              bool loop = false);
    void PlayDelayed(const std::string& clipName, float delay, float volume = 1.f, float pitch = 1.f,
                     int32_t channel = 0, bool loop = false);
    void PlayEvent(const std::string& eventName, int32_t channel = 0);
    float GetSoundLength(const std::string& clipName);
    bool IsPlaying(int32_t channel = 0);
    void Stop(int32_t channel = 0);
    void AddAudioEvents(const Name_AudioEvent& audioEvents);

    void Awake() override;
    void Start() override;
    void OnApplicationQuit() override;

private:
    std::map<int32_t, Engine::Ref<Engine::AudioSource>> audioSources;
    std::map<std::string, Engine::AudioClipPtr> audioClips;
    std::map<std::string, int32_t> soundEventIndexes;
    bool _applicationIsQuitting = false;
};

}  // namespace TuvoCore
