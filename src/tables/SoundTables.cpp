/*
 * Builds the game's two sound tables in code from the clip names in ArtCatalog. For sound events,
 * Clip makes one playable variant, a braced list of variants makes a layer, and Event gathers the
 * layers into the shared object stored under the event's name. Background music skips these
 * helpers and gets one config per catalog row.
 */
#include "tables/SoundTables.h"

#include <array>
#include <initializer_list>
#include <memory>
#include <string>

#include "tables/ArtCatalog.h"

namespace TuvoCore {

namespace SoundTables {

namespace {

using TuvoCore::AudioConfig;
using TuvoCore::AudioSimultaneousConfigCollection;
using TuvoCore::AudioStepConfigCollection;

using Layer = std::initializer_list<AudioConfig>;

// The outer braces list layers and the inner ones list the variants within a layer, so even a
// single-layer event needs both pairs. ClothDrop, for example, becomes two collections of two
// variants each.
std::shared_ptr<AudioSimultaneousConfigCollection> Event(std::initializer_list<Layer> layers) {
    auto event = std::make_shared<AudioSimultaneousConfigCollection>();
    for (const auto& variants : layers) event->simultaneousConfigs.push_back(AudioStepConfigCollection{variants});
    return event;
}

// The index is not checked against N, so a clip removed from a catalog array must also be removed
// from the events that name it.
template <size_t N>
Layer::value_type Clip(const std::array<const char*, N>& names, size_t i, float volume = 1.f, float pitch = 1.f) {
    return AudioConfig{names[i], volume, pitch};
}

}  // namespace

TuvoCore::SoundEventTable AudioEvents() {
    namespace S = ArtCatalog::Sounds;
    TuvoCore::SoundEventTable events;
    events.Add("BrushRub", Event({{Clip(S::kBrushRub, 0), Clip(S::kBrushRub, 1), Clip(S::kBrushRub, 2)}}));
    events.Add("LipstickRub", Event({{Clip(S::kLipstickRub, 0), Clip(S::kLipstickRub, 1)}}));
    events.Add("MascaraRub", Event({{Clip(S::kMascaraRub, 0), Clip(S::kMascaraRub, 1)}}));
    events.Add("SpongeRub", Event({{Clip(S::kSpongeRub, 0), Clip(S::kSpongeRub, 1), Clip(S::kSpongeRub, 2)}}));
    events.Add("ClothDrop", Event({{Clip(S::kClothDrop, 0), Clip(S::kClothDrop, 1)},
                                   {Clip(S::kSparkle, 0, 0.6f), Clip(S::kSparkle, 1, 0.6f)}}));
    // The sparkle layer lists the same two clips as ClothDrop but in the opposite order, starting
    // with clip 1.
    events.Add("AccessoryDrop", Event({{Clip(S::kAccessoryDrop, 0), Clip(S::kAccessoryDrop, 1)},
                                       {Clip(S::kSparkle, 1, 0.6f), Clip(S::kSparkle, 0, 0.6f)}}));
    // There is one hair clip, so the second variant is the same clip at pitch 1.1.
    events.Add("HairDrop", Event({{Clip(S::kHairDrop, 0), Clip(S::kHairDrop, 0, 1.f, 1.1f)}}));
    events.Add("Celebrate", Event({{Clip(S::kCelebrate, 0), Clip(S::kCelebrate, 1), Clip(S::kCelebrate, 2)},
                                   {Clip(S::kSparkle, 0), Clip(S::kSparkle, 1)}}));
    // kTap is a single name and not an array, so its variants are built without Clip: one clip at
    // pitches 1, 1.08 and 0.94.
    events.Add(
        "Tap",
        Event({{AudioConfig{S::kTap, 1.f, 1.f}, AudioConfig{S::kTap, 1.f, 1.08f}, AudioConfig{S::kTap, 1.f, 0.94f}}}));
    return events;
}

TuvoCore::SceneMusicTable BackgroundMusics() {
    TuvoCore::SceneMusicTable musics;
    // Each loop is read when its scene first plays it, not at start-up.
    for (const auto& music : ArtCatalog::kMusic)
        musics.Add(music.sceneName, std::make_shared<TuvoCore::BackgroundMusicConfig>(
                                        TuvoCore::BackgroundMusicConfig{nullptr, 0.6f, 1.f, music.clipPath}));
    return musics;
}

}  // namespace SoundTables

}  // namespace TuvoCore
