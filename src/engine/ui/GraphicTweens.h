#pragma once
#include "engine/base/Math.h"
#include "engine/core/Tween.h"

namespace Engine {

class Graphic;

// Colour and alpha tweens of a graphic. They belong to the graphic's object, so
// Tweens::Stop(object) ends them and they end with it.
class GraphicTweens {
public:
    static Tween& Color(Graphic* graphic, Engine::Color target, float time = Tweens::kDefaultTime);
    static Tween& Alpha(Graphic* graphic, float target, float time = Tweens::kDefaultTime);
};

}  // namespace Engine
