/*
 * Answers false for every screen point, and asks for no updates.
 */
#include "play/stage/GraphicIgnoreRaycast.h"

namespace TuvoCore {

GraphicIgnoreRaycast::GraphicIgnoreRaycast() { wantsUpdate = false; }

bool GraphicIgnoreRaycast::IsRaycastLocationValid(Engine::Vector2) const { return false; }

}  // namespace TuvoCore
