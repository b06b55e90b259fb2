/*
 * Moves the object by an offset chosen from the main camera's thinness.
 */
#include "core/TallScreenPositioner.h"

#include "core/ScreenShape.h"
#include "engine/scene/RectTransform.h"

namespace TuvoCore {

void TallScreenPositioner::Awake() {
    Engine::Vector2 offset;
    switch (ScreenShape::MainCameraThinness()) {
        case CameraThinness::VeryThin: offset = positionVeryThin; break;
        case CameraThinness::Thin: offset = positionThin; break;
        case CameraThinness::None: return;
    }
    // Added to the position already there, so a second run would shift the object again.
    transform()->SetLocalPosition(transform()->localPosition() + Engine::Vector3(offset));
}

}  // namespace TuvoCore
