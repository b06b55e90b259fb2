/*
 * Turns a component's playback calls and life-cycle events into AudioSystem calls. The player
 * holds only settings; its voices live in AudioSystem, found by this object's address.
 */
#include "engine/audio/AudioSource.h"

#include "engine/audio/AudioSystem.h"

namespace Engine {

AudioSource::AudioSource() { wantsUpdate = false; }

// Voices keep a raw pointer to their player, so they must go before it does.
AudioSource::~AudioSource() { AudioSystem::StopAll(this); }

void AudioSource::Play() {
    if (!clip) {
        AudioSystem::StopMain(this);
        return;
    }
    // Brings one-shots that are still sounding up to the current settings without waiting for a
    // frame.
    AudioSystem::Sync(this);
    AudioSystem::PlayMain(this, clip);
}

void AudioSource::PlayOneShot(const AudioClipPtr& oneShot, float volumeScale) {
    if (!oneShot) return;
    AudioSystem::Sync(this);
    AudioSystem::PlayOneShot(this, oneShot, volumeScale);
}

void AudioSource::Stop() { AudioSystem::StopAll(this); }

bool AudioSource::isPlaying() const { return AudioSystem::IsSounding(this); }

void AudioSource::Start() {
    if (playOnAwake && clip) Play();
}

// A disabled player falls silent, as a removed one does.
void AudioSource::OnDisable() { Stop(); }

void AudioSource::OnDestroy() { Stop(); }

void AudioSource::OnApplicationPause(bool paused) { AudioSystem::SetPaused(paused); }

}  // namespace Engine
