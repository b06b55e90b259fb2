#pragma once
#include "core/ScreenShape.h"
#include "engine/scene/Component.h"

namespace TuvoCore {

// Rescales its object once, on creation, by orientation and screen class: a base scale per
// orientation, times an extra factor on wide, very wide, tall or very tall screens. A factor of
// 0 or below is left out, so an unset one changes nothing.
class TransformScaler : public Engine::Component {
public:
    float scaleWide = 0;
    float scaleVeryWide = 0;
    float scaleTall = 0;
    float scaleVeryTall = 0;
    float scaleDefaultLandscape = 1;
    float scaleDefaultPortrait = 1;

    // Acts once and has nothing to do per frame.
    TransformScaler() { wantsUpdate = false; }
    void Awake() override;

private:
    void SetScale(float factor) const;
    void MultiplyScale(float factor) const;
    // The extra factor of a class (0 for the plain ones and square screens).
    float ExtraFactor(ScreenClass screenClass) const;
};

}  // namespace TuvoCore
