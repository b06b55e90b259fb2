#pragma once
#include <memory>
#include <string>

#include "engine/raster/Sprite.h"

namespace TuvoCore {

// One promoted game of the more-games catalogue.
class GameParams {
public:
    enum class RibbonTitle { Popular = 0, Free = 1, New = 2 };

    std::string gameID;
    std::string gameTitle;
    std::string androidStoreId;
    std::string iosStoreId;
    std::string urlScheme;
    int sort = 0;
    RibbonTitle ribbonTitle = RibbonTitle::Popular;
    bool isInstalled = false;
    // Cache names of the stored images; empty until stored.
    std::string iconTextureName;
    std::string bannerTextureName;

    Engine::SpritePtr GetIconSprite() const;
    Engine::SpritePtr GetBannerSprite() const;
    bool IsAvailable() const { return !iconTextureName.empty() && !bannerTextureName.empty(); }
    // Games not installed first, then the larger sort value first.
    int CompareTo(const GameParams& other) const;

    // "Popular", "Free", "New" or their numbers; anything else reads as Popular.
    static RibbonTitle ParseRibbon(const std::string& text);
};

using GameParamsPtr = std::shared_ptr<GameParams>;

}  // namespace TuvoCore
