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

float ParentsSettings::Clamp01(float v) { return std::isnan(v) ? 1.f : std::clamp(v, 0.f, 1.f); }

float ParentsSettings::ReadVolume(const char* key) { return Clamp01(Engine::PlayerPrefs::GetFloat(key, 1.f)); }

void ParentsSettings::WriteVolume(const char* key, float volume, Engine::Event<float>& changed) {
    const float clamped = Clamp01(volume);
    if (!Engine::PlayerPrefs::HasKey(key) || ReadVolume(key) != clamped) Engine::PlayerPrefs::SetFloat(key, clamped);
    changed.Raise(clamped);
}

float ParentsSettings::MusicVolume() { return ReadVolume(Keys::MUSIC_VOLUME); }

float ParentsSettings::EffectsVolume() { return ReadVolume(Keys::EFFECTS_VOLUME); }

bool ParentsSettings::ShowOtherGames() { return Engine::PlayerPrefs::GetInt(Keys::SHOW_OTHER_GAMES, 1) != 0; }

bool ParentsSettings::TapPutsItemOn() { return Engine::PlayerPrefs::GetInt(Keys::TAP_PUTS_ITEM_ON, 0) == 1; }

void ParentsSettings::SetMusicVolume(float volume) { WriteVolume(Keys::MUSIC_VOLUME, volume, musicVolumeChanged()); }

void ParentsSettings::SetMusicMuted(bool muted) {
    if (muted == MusicMuted()) return;
    if (muted) {
        Engine::PlayerPrefs::SetFloat(Keys::MUSIC_VOLUME_BEFORE_MUTE, MusicVolume());
        SetMusicVolume(0.f);
        return;
    }
    const float kept = ReadVolume(Keys::MUSIC_VOLUME_BEFORE_MUTE);
    SetMusicVolume(kept > 0.f ? kept : 1.f);
}

void ParentsSettings::SetEffectsVolume(float volume) {
    WriteVolume(Keys::EFFECTS_VOLUME, volume, effectsVolumeChanged());
}

void ParentsSettings::SetShowOtherGames(bool show) {
    if (Engine::PlayerPrefs::HasKey(Keys::SHOW_OTHER_GAMES) && ShowOtherGames() == show) return;
    Engine::PlayerPrefs::SetInt(Keys::SHOW_OTHER_GAMES, show ? 1 : 0);
    showOtherGamesChanged().Raise(show);
}

void ParentsSettings::SetTapPutsItemOn(bool on) { Engine::PlayerPrefs::SetInt(Keys::TAP_PUTS_ITEM_ON, on ? 1 : 0); }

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
