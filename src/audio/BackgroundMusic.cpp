/*
 * Switches the background music when a scene loads, by looking up the scene's name in a table of
 * configs. Awake claims the shared instance, finds or adds the player and subscribes to the volume
 * and scene events; Start fills the table from the extra settings; OnDestroy drops both
 * subscriptions. A scene loaded while the table is still empty changes nothing.
 */
#include "audio/BackgroundMusic.h"

#include "core/GameSession.h"
#include "core/ParentsSettings.h"
#include "core/PersistentService.h"
#include "core/SettingsManager.h"
#include "engine/assets/Resources.h"
#include "engine/base/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/SceneManager.h"

namespace TuvoCore {

Engine::Ref<BackgroundMusic>& BackgroundMusic::instance() { return GameSession::Get<Engine::Ref<BackgroundMusic>>(); }

void BackgroundMusic::Awake() {
    // When the claim fails, the object keeps no player and zero tokens, so its later OnDestroy has
    // nothing to remove.
    if (!PersistentService::Claim(instance(), this)) return;
    audioSource_ = GetComponent<Engine::AudioSource>();
    if (!audioSource_) {
        Engine::Log::Warning("BackgroundMusic: the service object has no audio player; a looping one is added.",
                             gameObject());
        auto* source = gameObject()->AddComponent<Engine::AudioSource>();
        source->playOnAwake = false;
        source->loop = true;
        audioSource_ = source;
    }
    SetMusicVolume(ParentsSettings::MusicVolume());
    musicVolumeToken_ = ParentsSettings::musicVolumeChanged().Add([this](float volume) { SetMusicVolume(volume); });
    sceneLoadedToken_ = Engine::SceneManager::sceneLoaded().Add(
        [this](Engine::Scene* scene, Engine::LoadSceneMode) { LoadBackgroundMusic(scene); });
}

void BackgroundMusic::OnDestroy() {
    // The handlers capture this, so they must go before the object does; a zero token means Awake
    // never subscribed.
    if (sceneLoadedToken_ != 0) Engine::SceneManager::sceneLoaded().Remove(sceneLoadedToken_);
    sceneLoadedToken_ = 0;
    if (musicVolumeToken_ != 0) ParentsSettings::musicVolumeChanged().Remove(musicVolumeToken_);
    musicVolumeToken_ = 0;
}

void BackgroundMusic::Start() {
    if (instance().get() != this) return;
    if (const GameExtraSettings* extra = SettingsManager::ExtraSettingsOrNone()) AddAudio(extra->backgroundMusics);
}

void BackgroundMusic::SetMusicVolume(float volume) {
    if (audioSource_) audioSource_->gain = volume;
}

void BackgroundMusic::AddAudio(const SceneMusicTable& audios) {
    // Stops at the first name already present: with A in the table, adding B, A, C enters B and
    // leaves C out.
    for (const auto& [sceneName, config] : audios)
        if (!bgMusics_.Add(sceneName, config)) return;
}

void BackgroundMusic::LoadBackgroundMusic(Engine::Scene* scene) {
    if (!scene || !audioSource_) return;
    const auto* entry = bgMusics_.Find(scene->name());
    // Covers both a scene without an entry and an entry holding a null config.
    if (!entry || !*entry) return;
    const BackgroundMusicConfig& config = **entry;
    const Engine::AudioClipPtr clip = ClipOf(config);
    // An entry with neither clip nor path gets past this check, and its null clip replaces the
    // music in play.
    if (!clip && !config.clipPath.empty()) return;  // logged; the music in play goes on
    // The same clip goes on from where it is, at the volume it started with.
    if (clip == audioSource_->clip) return;
    audioSource_->clip = clip;
    audioSource_->volume = config.volume;
    audioSource_->pitch = config.pitch;
    audioSource_->Play();
}

Engine::AudioClipPtr BackgroundMusic::ClipOf(const BackgroundMusicConfig& config) {
    if (config.audioClip || config.clipPath.empty()) return config.audioClip;
    auto read = readClips_.find(config.clipPath);
    if (read == readClips_.end()) {
        Engine::AudioClipPtr clip = Engine::Resources::LoadAudio(config.clipPath);
        if (!clip) Engine::Log::Error("BackgroundMusic: no music clip at [" + config.clipPath + "]", this);
        // A failed read is stored as null too, so a missing file is tried and logged once.
        read = readClips_.emplace(config.clipPath, clip).first;
    }
    return read->second;
}

}  // namespace TuvoCore
