/*
 * Looks up a game's pictures by name in the shared texture file cache, orders games for the
 * catalogue and reads ribbon texts.
 */
#include "server/GameParams.h"

#include "server/FileManager.h"

namespace TuvoCore {

namespace {
Engine::SpritePtr SpriteOf(const std::string& name) {
    FileManager* cache = FileManager::instance().get();
    return cache ? cache->GetSprite(name) : nullptr;
}
}  // namespace

Engine::SpritePtr GameParams::GetIconSprite() const { return SpriteOf(iconTextureName); }

Engine::SpritePtr GameParams::GetBannerSprite() const { return SpriteOf(bannerTextureName); }

int GameParams::CompareTo(const GameParams& other) const {
    if (isInstalled && !other.isInstalled) return 1;
    if (!isInstalled && other.isInstalled) return -1;
    // Sort 9 against 4 gives -1, so 9 comes first; comparing instead of subtracting cannot
    // overflow.
    return other.sort < sort ? -1 : (other.sort > sort ? 1 : 0);
}

GameParams::RibbonTitle GameParams::ParseRibbon(const std::string& text) {
    // Matching is exact and case-sensitive: "free" falls through to Popular, just as "0" does.
    if (text == "Free" || text == "1") return RibbonTitle::Free;
    if (text == "New" || text == "2") return RibbonTitle::New;
    return RibbonTitle::Popular;
}

}  // namespace TuvoCore
