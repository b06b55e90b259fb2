/*
 * Plays sound effects by clip name on numbered channels, each an audio player on the service's
 * object. Start enters the sound events and lists the clip paths; after that Play fetches the clip
 * through a cache, takes or creates the channel, and starts a loop or a one-shot. PlayEvent
 * resolves a named event into one variant per layer and sends each through Play, as delayed plays
 * do when their timer fires. The effects volume is kept as a gain, apart from the volume of a
 * single play.
 */
#include "audio/SoundManager.h"

#include "core/GameSession.h"
#include "core/ParentsSettings.h"
#include "core/PersistentService.h"
#include "core/SettingsManager.h"
#include "core/Timers.h"
#include "engine/assets/Resources.h"
#include "engine/base/Log.h"
#include "engine/base/Random.h"
#include "engine/scene/GameObject.h"

namespace TuvoCore {

using Engine::Log;

Engine::Ref<SoundManager>& SoundManager::instance() { return GameSession::Get<Engine::Ref<SoundManager>>(); }

Engine::Event<const std::string&, float, float, int32_t, bool>& SoundManager::playCalled() {
    return GameSession::ValueOf<&SoundManager::playCalled>();
}

void SoundManager::Awake() {
    // An object that fails the claim gets no channel 0 and no subscription, so its token stays
    // zero for OnDestroy.
    if (!PersistentService::Claim(instance(), this)) return;
    auto* own = GetComponent<Engine::AudioSource>();
    if (!own) {
        Log::Warning("SoundManager: the service object has no audio player; channel 0 gets a new one.", gameObject());
        own = gameObject()->AddComponent<Engine::AudioSource>();
        own->playOnAwake = false;
    }
    audioSources_[0] = own;
    // Comes after channel 0 is entered, since only channels already in the map receive the gain
    // here.
    SetEffectsVolume(ParentsSettings::EffectsVolume());
    effectsVolumeToken_ =
        ParentsSettings::effectsVolumeChanged().Add([this](float volume) { SetEffectsVolume(volume); });
}

void SoundManager::OnDestroy() {
    if (effectsVolumeToken_ != 0) ParentsSettings::effectsVolumeChanged().Remove(effectsVolumeToken_);
    effectsVolumeToken_ = 0;
}

void SoundManager::SetEffectsVolume(float volume) {
    // Remembered as well as applied, because ChannelOrNew gives this value to channels made later.
    effectsVolume_ = volume;
    for (auto& [number, source] : audioSources_)
        if (source) source->gain = volume;
}

void SoundManager::Start() {
    if (instance().get() == this)
        if (const GameExtraSettings* extra = SettingsManager::ExtraSettingsOrNone()) AddAudioEvents(extra->audioEvents);
    RegisterClips();
}

void SoundManager::OnApplicationQuit() { applicationIsQuitting_ = true; }

void SoundManager::RegisterClips() {
    // Both folders are listed first; the game's clips are entered before the framework's.
    auto core = Engine::Resources::ListAudio(kCoreSoundFolder);
    auto game = Engine::Resources::ListAudio(kGameSoundFolder);
    // Game clips win a name shared by both folders. A duplicate among the game's own clips returns
    // false, and the core folder is then not entered at all.
    if (EnterClips(game)) EnterClips(core);
}

bool SoundManager::EnterClips(const std::vector<std::string>& paths) {
    for (const std::string& path : paths) {
        // The name is what follows the last slash: "Sound/tap" gives "tap". Without a slash, rfind
        // returns npos, adding 1 wraps to 0, and the whole path is the name.
        const std::string name = path.substr(path.rfind('/') + 1);
        // The first path under a name stays; entries made before the duplicate are kept and the
        // rest of the list is skipped.
        if (!clipPaths_.emplace(name, path).second) {
            Log::Error("An item with the same key has already been added. Key: " + name);
            return false;
        }
    }
    return true;
}

Engine::AudioClipPtr SoundManager::Clip(const std::string& clipName) {
    // Three outcomes: already read, listed but not yet read, or unknown. Only the second opens a
    // file, and success moves the clip into the cache.
    if (auto loaded = audioClips_.find(clipName); loaded != audioClips_.end()) return loaded->second;
    auto listed = clipPaths_.find(clipName);
    Engine::AudioClipPtr clip = listed == clipPaths_.end() ? nullptr : Engine::Resources::LoadAudio(listed->second);
    if (!clip) {
        // A file that does not read is not asked for again.
        if (listed != clipPaths_.end()) clipPaths_.erase(listed);
        Log::Error("The clipName [" + clipName + "] was not found!");
        return nullptr;
    }
    audioClips_.emplace(clipName, clip);
    return clip;
}

Engine::AudioSource* SoundManager::Channel(int32_t channel) const {
    auto it = audioSources_.find(channel);
    return it == audioSources_.end() ? nullptr : it->second.get();
}

Engine::AudioSource* SoundManager::ChannelOrNew(int32_t channel) {
    if (auto* source = Channel(channel)) return source;
    auto* source = gameObject()->AddComponent<Engine::AudioSource>();
    source->playOnAwake = false;
    source->gain = effectsVolume_;
    audioSources_[channel] = source;
    return source;
}

void SoundManager::Play(const std::string& clipName, float volume, float pitch, int32_t channel, bool loop) {
    // Raised before the clip lookup, so listeners also hear of names that turn out to be missing.
    playCalled().Raise(clipName, volume, pitch, channel, loop);
    const Engine::AudioClipPtr clip = Clip(clipName);
    if (!clip) return;
    // Reached only with a valid clip, so an unknown name never creates a channel.
    auto* source = ChannelOrNew(channel);
    // These stay on the channel after the play. For a one-shot at volume 0.5, the source's 0.5 and
    // the call's 0.5 multiply to 0.25, before the gain.
    source->volume = volume;
    source->pitch = pitch;
    source->loop = loop;
    if (loop) {
        source->clip = clip;
        source->Play();
    } else {
        // The channel's volume also scales the one-shot: heard at volume x volume.
        source->PlayOneShot(clip, volume);
    }
}

void SoundManager::PlayDelayed(const std::string& clipName, float delay, float volume, float pitch, int32_t channel,
                               bool loop) {
    // Hosted by the service, so the play outlives scene changes.
    Timers::SetTimer(this, delay,
                     [this, clipName, volume, pitch, channel, loop] { Play(clipName, volume, pitch, channel, loop); });
}

void SoundManager::PlayEvent(const std::string& eventName, int32_t channel) {
    const auto* collection = soundsEvents_.Find(eventName);
    if (!collection || !*collection) {
        Log::Error("The eventName [" + eventName + "] was not found!");
        return;
    }
    const auto& layers = (*collection)->simultaneousConfigs;
    // The layers start one after another in the same call and share the channel; as one-shots they
    // can overlap.
    for (size_t i = 0; i < layers.size(); ++i) PlayLayer(eventName, static_cast<int>(i), layers[i], channel);
}

void SoundManager::PlayLayer(const std::string& eventName, int layerIndex, const AudioStepConfigCollection& layer,
                             int32_t channel) {
    const auto& variants = layer.stepConfigs;
    if (variants.empty()) {
        Log::Error("configs list is empty for eventName [" + eventName + "]");
        return;
    }
    // Each layer keeps its own turn under a key such as "tap_0" or "tap_1", so layers with
    // different variant counts advance independently.
    const std::string key = eventName + "_" + std::to_string(layerIndex);
    auto it = soundEventIndexes_.find(key);
    // The starting variant is drawn once per key; later plays go round in order. With three
    // variants and a start at 1, the plays use 1, 2, 0, 1.
    if (it == soundEventIndexes_.end()) it = soundEventIndexes_.emplace(key, RandomStart(variants.size())).first;
    // Copied before the index advances, so this play keeps its variant even if a listener raises
    // the event again.
    const int32_t n = it->second;
    const AudioConfig& variant = variants[static_cast<size_t>(n)];
    // Advance before playing: a listener of the play may raise the same event again.
    it->second = (static_cast<size_t>(n) + 1 < variants.size()) ? n + 1 : 0;
    Play(variant.audioClipId, variant.volume, variant.pitch, channel, false);
}

int32_t SoundManager::RandomStart(size_t variantCount) {
    return Engine::Random::Range(0, static_cast<int32_t>(variantCount) - 1);
}

float SoundManager::GetSoundLength(const std::string& clipName) {
    // Asking for a length reads the clip and caches it, so a later Play of that name needs no file
    // access. An unknown clip is logged and gives 0.
    const Engine::AudioClipPtr clip = Clip(clipName);
    return clip ? clip->length() : 0.f;
}

bool SoundManager::IsPlaying(int32_t channel) {
    // Once quitting has begun, the channels are no longer touched: this reports silence and Stop
    // does nothing.
    if (applicationIsQuitting_) return false;
    auto* source = Channel(channel);
    return source && source->isPlaying();
}

void SoundManager::Stop(int32_t channel) {
    if (applicationIsQuitting_) return;
    auto* source = Channel(channel);
    if (!source) {
        Log::Error("The channel [" + std::to_string(channel) + "] does not exist!");
        return;
    }
    if (source->isPlaying()) source->Stop();
}

void SoundManager::AddAudioEvents(const SoundEventTable& audioEvents) {
    // Ends at the first duplicate event name; collections added before it remain.
    for (const auto& [name, collection] : audioEvents)
        if (!soundsEvents_.Add(name, collection)) return;
}

}  // namespace TuvoCore
