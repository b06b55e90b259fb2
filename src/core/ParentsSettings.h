#pragma once
#include "engine/base/Event.h"

namespace TuvoCore {

// What a parent chose in the parents' settings, kept in the stored preferences: the music and
// effects volumes (0..1, default 1), whether the maker's other games are shown (default on)
// and whether a tap puts an item on (default off). Setters store at once and tell listeners,
// so every part of the game follows a change in the same frame and on the next start.
class ParentsSettings {
public:
    static float MusicVolume();
    static float EffectsVolume();
    static bool ShowOtherGames();
    static bool TapPutsItemOn();

    static void SetMusicVolume(float volume);
    // The children's speaker button: muted is the music slider at nought, so the two always
    // agree. Muting remembers the volume; unmuting gives it back (full when none was kept).
    static bool MusicMuted() { return MusicVolume() <= 0.f; }
    static void SetMusicMuted(bool muted);
    static void SetEffectsVolume(float volume);
    // Tell the listeners without storing: a slider still under the finger is heard at once
    // and stored when let go, so a drag does not write the preferences every frame.
    static void PreviewMusicVolume(float volume) { musicVolumeChanged().Raise(Clamp01(volume)); }
    static void PreviewEffectsVolume(float volume) { effectsVolumeChanged().Raise(Clamp01(volume)); }
    static void SetShowOtherGames(bool show);
    static void SetTapPutsItemOn(bool on);

    // Raised after a setter changed the stored value.
    static Engine::Event<float>& musicVolumeChanged();
    static Engine::Event<float>& effectsVolumeChanged();
    static Engine::Event<bool>& showOtherGamesChanged();

private:
    static float Clamp01(float v);
    // A stored volume outside 0..1 (or not a number) reads as its nearest end, the default for NaN.
    static float ReadVolume(const char* key);
    static void WriteVolume(const char* key, float volume, Engine::Event<float>& changed);
};

}  // namespace TuvoCore
