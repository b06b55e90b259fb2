#pragma once
#include <vector>

#include "engine/scene/Prefab.h"
#include "play/looks/LookKeeper.h"
#include "play/stage/GamePlayManager.h"

namespace TuvoCore {

// The play screen's content tables: one strip entry per category, one entry per girl, and the
// templates of the strip's thumbnails and of the items they spawn.
namespace PlayContent {

// Indexed by category 0 to 14.
std::vector<GamePlayManager::PanelParams> MakePanelParams();
// Indexed by character index - 1.
std::vector<GamePlayManager::CharacterParams> MakeCharacterParams();
// The parts of the girl a kept look covers, back to front, for a girl with big lips or not.
std::vector<LookKeeper::PartParams> MakeLookParts(bool bigLips);
// A strip thumbnail: image, ThumbnailItem, and an animator with the "appear" and "click"
// animations.
Engine::Prefab ThumbnailTemplate();
// The in-play item a category's thumbnails spawn.
Engine::Prefab AddingItemTemplate(int category);
// The in-play item a category's sponge spawns.
Engine::Prefab EraserItemTemplate(int category);

// Where the first thumbnail sits in the strip's content (left edge, vertically centred).
inline constexpr Engine::Vector2 kFirstThumbPosition{110, 0};

}  // namespace PlayContent

}  // namespace TuvoCore
