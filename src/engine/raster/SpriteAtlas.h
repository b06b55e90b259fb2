#pragma once
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/raster/Sprite.h"

namespace Engine {

// Sprites packaged together, found by name, kept in the order of the atlas index.
class SpriteAtlas {
public:
    explicit SpriteAtlas(std::string name) : name_(std::move(name)) {}

    const std::string& name() const { return name_; }
    // The sprite of that name, or none.
    SpritePtr GetSprite(const std::string& spriteName) const;
    int spriteCount() const { return static_cast<int>(sprites_.size()); }
    const std::vector<SpritePtr>& sprites() const { return sprites_; }

    // A later sprite with a name already present is refused (false).
    bool Add(SpritePtr sprite);

private:
    std::string name_;
    std::vector<SpritePtr> sprites_;
    std::unordered_map<std::string, size_t> byName_;
};

using SpriteAtlasPtr = std::shared_ptr<SpriteAtlas>;

}  // namespace Engine
