#pragma once
#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "core/SoundEventTable.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/base/Event.h"
#include "engine/scene/Component.h"

namespace TuvoCore {

// The persistent sound-effect service: every packaged clip by name, numbered channels (audio
// players on the service object) and the named sound events of the extra settings. The clips
// are listed at the first frame and each is read from its file when first played (or asked
// for its length), so start-up opens none of them.
class SoundManager : public Engine::Component {
public:
    static constexpr const char* kCoreSoundFolder = "TuvoCore/Sound";
    static constexpr const char* kGameSoundFolder = "Sound";

    static Engine::Ref<SoundManager>& instance();

    // Raised at the start of every Play (delayed plays when they fire), found or not; a
    // listener sees the calls in order, which the splash timing relies on.
    static Engine::Event<const std::string&, float, float, int32_t, bool>& playCalled();

    void Play(const std::string& clipName, float volume = 1.f, float pitch = 1.f, int32_t channel = 0,
              bool loop = false);
    void PlayDelayed(const std::string& clipName, float delay, float volume = 1.f, float pitch = 1.f,
                     int32_t channel = 0, bool loop = false);
    void PlayEvent(const std::string& eventName, int32_t channel = 0);
    float GetSoundLength(const std::string& clipName);
    bool IsPlaying(int32_t channel = 0);
    void Stop(int32_t channel = 0);
    void AddAudioEvents(const SoundEventTable& audioEvents);
    // The gain of every channel, now and for channels made later (the parents' setting).
    void SetEffectsVolume(float volume);
    float effectsVolume() const { return effectsVolume_; }

    // Read-only views for diagnostics and tests.
    bool HasChannel(int32_t channel) const { return audioSources_.count(channel) != 0; }
    Engine::AudioSource* Channel(int32_t channel) const;
    size_t clipCount() const { return clipPaths_.size(); }
    // Clips read from their files so far.
    size_t loadedClipCount() const { return audioClips_.size(); }

    void Awake() override;
    void Start() override;
    void OnApplicationQuit() override;
    void OnDestroy() override;

private:
    Engine::AudioSource* ChannelOrNew(int32_t channel);
    void RegisterClips();
    bool EnterClips(const std::vector<std::string>& paths);
    // The clip of that name, read when first wanted; none (logged) when unknown or unreadable.
    Engine::AudioClipPtr Clip(const std::string& clipName);
    void PlayLayer(const std::string& eventName, int layerIndex, const AudioStepConfigCollection& layer,
                   int32_t channel);
    int32_t RandomStart(size_t variantCount);

    std::map<int32_t, Engine::Ref<Engine::AudioSource>> audioSources_;
    std::map<std::string, std::string> clipPaths_;  // every clip's asset path, by clip name
    std::map<std::string, Engine::AudioClipPtr> audioClips_;
    SoundEventTable soundsEvents_;
    std::map<std::string, int32_t> soundEventIndexes_;
    bool applicationIsQuitting_ = false;
    float effectsVolume_ = 1.f;
    Engine::EventToken effectsVolumeToken_ = 0;
};

}  // namespace TuvoCore
