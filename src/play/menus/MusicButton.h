#pragma once
#include "engine/base/Event.h"
#include "engine/raster/Sprite.h"
#include "engine/scene/Component.h"
#include "engine/ui/Button.h"

namespace TuvoCore {

// The speaker button of the play and photo screens: a tap mutes or unmutes the music (the
// effects stay). It shows a speaker with sound waves or a crossed-out one, and follows the
// parents' music slider, which it moves too.
class MusicButton : public Engine::Component {
public:
    // Set by the scene's builder: the pictures for music on and music off.
    Engine::SpritePtr onSprite;
    Engine::SpritePtr offSprite;

    MusicButton() { wantsUpdate = false; }
    void Start() override;
    void OnDestroy() override;

private:
    void Show(bool muted);

    Engine::EventToken volumeToken_ = 0;
};

}  // namespace TuvoCore
