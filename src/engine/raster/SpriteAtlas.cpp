/*
 * Stores sprites in the order they are added and finds them by name through a map of positions.
 */
#include "engine/raster/SpriteAtlas.h"

namespace Engine {

SpritePtr SpriteAtlas::GetSprite(const std::string& spriteName) const {
    auto it = byName_.find(spriteName);
    return it == byName_.end() ? nullptr : sprites_[it->second];
}

bool SpriteAtlas::Add(SpritePtr sprite) {
    if (!sprite || byName_.count(sprite->name())) return false;
    // The size before the push becomes its index.
    byName_.emplace(sprite->name(), sprites_.size());
    sprites_.push_back(std::move(sprite));
    return true;
}

}  // namespace Engine
