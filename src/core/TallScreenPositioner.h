#pragma once
#include "engine/base/Math.h"
#include "engine/scene/Component.h"

namespace TuvoCore {

// Shifts its object once, on creation, when the main camera is thin: by `positionVeryThin` at
// an aspect of 0.5 or less, else by `positionThin` at 0.625 or less (local units).
class TallScreenPositioner : public Engine::Component {
public:
    Engine::Vector2 positionThin{0, 0};
    Engine::Vector2 positionVeryThin{0, 0};

    // Acts once and has nothing to do per frame.
    TallScreenPositioner() { wantsUpdate = false; }
    void Awake() override;
};

}  // namespace TuvoCore
