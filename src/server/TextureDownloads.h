#pragma once
#include <functional>
#include <string>

#include "engine/raster/Sprite.h"
#include "engine/raster/Texture.h"
#include "engine/scene/Routine.h"

namespace TuvoCore {

// Pictures from the network: the texture file cache's download routines (start them on a host)
// and sprites over whole textures.
class TextureDownloads {
public:
    static Engine::Routine DownloadOrLoadTexture(std::string name, std::string url,
                                                 std::function<void(const std::string&)> assign,
                                                 std::function<void()> onFailed);
    static Engine::Routine DownloadTexture(std::string uri, std::function<void(const Engine::TexturePtr&)> assign);
    static Engine::SpritePtr CreateSprite(const Engine::TexturePtr& texture);
};

}  // namespace TuvoCore
