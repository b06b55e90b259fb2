#pragma once
#include "engine/base/Math.h"
#include "engine/scene/Tween.h"

namespace Engine {

class Graphic;

// Colour and alpha tweens of a graphic. They belong to the graphic's object, so
// Tweens::Stop(object) ends them and they end with it.
class GraphicTweens {
public:
    static TweenHandle Color(Graphic* graphic, Engine::Color target, float time = Tweens::kDefaultTime);
    static TweenHandle Alpha(Graphic* graphic, float target, float time = Tweens::kDefaultTime);
};

}  // namespace Engine
