#pragma once
#include "platform/Component.h"
#include "platform/Math.h"

namespace TuvoCore {

// Shifts its object once, on creation, when the main camera is thin: by `positionVaryThin` at
// an aspect of 0.5 or less, else by `positionThin` at 0.625 or less (local units).
class TallScreenPositioner : public Engine::Component {
public:
    Engine::Vector2 positionThin{0, 0};
    Engine::Vector2 positionVaryThin{0, 0};

    // Acts once and has nothing to do per frame.
    TallScreenPositioner() { wantsUpdate_ = false; }
    void Awake() override;
};

}  // namespace TuvoCore
