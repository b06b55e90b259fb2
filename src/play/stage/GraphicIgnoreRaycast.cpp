#include "play/stage/GraphicIgnoreRaycast.h"

GraphicIgnoreRaycast::GraphicIgnoreRaycast() { wantsUpdate_ = false; }

bool GraphicIgnoreRaycast::IsRaycastLocationValid(Engine::Vector2) const { return false; }
