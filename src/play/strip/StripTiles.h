#pragma once
#include <vector>

#include "engine/base/Ref.h"
#include "engine/raster/Sprite.h"
#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/RectTransform.h"

namespace TuvoCore {

// The rounded tile behind each thumbnail of the strip. The thumbnails themselves are only the
// item (the held makeup tools show the same picture), so the tiles are drawn here: one per
// thumbnail, in a row of its own under the strip's content, each kept where its thumbnail is.
// A pulled-out item leaves its tile as an empty place in the strip.
class StripTiles : public Engine::Component {
public:
    // The strip's content (the thumbnails) and the row the tiles live in, drawn before it.
    Engine::Ref<Engine::RectTransform> content;
    Engine::Ref<Engine::RectTransform> row;
    Engine::SpritePtr tile;

    void LateUpdate() override;

private:
    Engine::GameObject* TileAt(size_t i);

    std::vector<Engine::Ref<Engine::GameObject>> tiles_;
};

}  // namespace TuvoCore
