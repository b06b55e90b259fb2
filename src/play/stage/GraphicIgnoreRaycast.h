#pragma once
#include "engine/scene/Component.h"
#include "engine/ui/ICanvasRaycastFilter.h"

namespace TuvoCore {

// Makes the art it sits on (and everything below it) transparent to touches.
class GraphicIgnoreRaycast : public Engine::Component, public Engine::ICanvasRaycastFilter {
public:
    GraphicIgnoreRaycast();
    bool IsRaycastLocationValid(Engine::Vector2 screenPoint) const override;
};

}  // namespace TuvoCore
