/*
 * Reads and writes the parents' choices straight in the stored preferences, with no cached copy.
 * Volumes are clamped on the way in and on the way out, so callers get 0..1 whatever is stored.
 * The volume and other-games setters store first and then raise this run's event, so a listener
 * that reads back sees the new value; the tap choice raises none.
 */
#include "core/ParentsSettings.h"

#include <algorithm>
#include <cmath>

#include "core/Constants.h"
#include "core/GameSession.h"
#include "engine/data/PlayerPrefs.h"

namespace TuvoCore {

namespace {
using Keys = Constants::PreferenceKeys;
}  // namespace

// NaN is tested first because std::clamp would hand it back unchanged.
float ParentsSettings::Clamp01(float v) { return std::isnan(v) ? 1.f : std::clamp(v, 0.f, 1.f); }

float ParentsSettings::ReadVolume(const char* key) { return Clamp01(Engine::PlayerPrefs::GetFloat(key, 1.f)); }

void ParentsSettings::WriteVolume(const char* key, float volume, Engine::Event<float>& changed) {
    const float clamped = Clamp01(volume);
    // A first choice of 1 equals what a missing key reads as, so HasKey is what gets it stored.
    if (!Engine::PlayerPrefs::HasKey(key) || ReadVolume(key) != clamped) Engine::PlayerPrefs::SetFloat(key, clamped);
    changed.Raise(clamped);
}

float ParentsSettings::MusicVolume() { return ReadVolume(Keys::kMusicVolume); }

float ParentsSettings::EffectsVolume() { return ReadVolume(Keys::kEffectsVolume); }

bool ParentsSettings::ShowOtherGames() { return Engine::PlayerPrefs::GetInt(Keys::kShowOtherGames, 1) != 0; }

bool ParentsSettings::TapPutsItemOn() { return Engine::PlayerPrefs::GetInt(Keys::kTapPutsItemOn, 0) == 1; }

void ParentsSettings::SetMusicVolume(float volume) { WriteVolume(Keys::kMusicVolume, volume, musicVolumeChanged()); }

void ParentsSettings::SetMusicMuted(bool muted) {
    // A repeated mute must stop here, or it would keep 0 as the volume to give back.
    if (muted == MusicMuted()) return;
    if (muted) {
        Engine::PlayerPrefs::SetFloat(Keys::kMusicVolumeBeforeMute, MusicVolume());
        SetMusicVolume(0.f);
        return;
    }
    const float kept = ReadVolume(Keys::kMusicVolumeBeforeMute);
    // A kept 0.4 comes back as 0.4; a kept 0 becomes 1, so unmuting never leaves the music at
    // nought.
    SetMusicVolume(kept > 0.f ? kept : 1.f);
}

void ParentsSettings::SetEffectsVolume(float volume) {
    WriteVolume(Keys::kEffectsVolume, volume, effectsVolumeChanged());
}

void ParentsSettings::SetShowOtherGames(bool show) {
    if (Engine::PlayerPrefs::HasKey(Keys::kShowOtherGames) && ShowOtherGames() == show) return;
    Engine::PlayerPrefs::SetInt(Keys::kShowOtherGames, show ? 1 : 0);
    showOtherGamesChanged().Raise(show);
}

void ParentsSettings::SetTapPutsItemOn(bool on) { Engine::PlayerPrefs::SetInt(Keys::kTapPutsItemOn, on ? 1 : 0); }

// The accessor's own address is part of the key, so the two float events stay separate.
Engine::Event<float>& ParentsSettings::musicVolumeChanged() {
    return GameSession::ValueOf<&ParentsSettings::musicVolumeChanged>();
}

Engine::Event<float>& ParentsSettings::effectsVolumeChanged() {
    return GameSession::ValueOf<&ParentsSettings::effectsVolumeChanged>();
}

Engine::Event<bool>& ParentsSettings::showOtherGamesChanged() {
    return GameSession::ValueOf<&ParentsSettings::showOtherGamesChanged>();
}

}  // namespace TuvoCore
