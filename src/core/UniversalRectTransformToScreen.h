#pragma once
#include <functional>

#include "core/ScreenShape.h"
#include "engine/base/Math.h"
#include "engine/scene/Component.h"

namespace TuvoCore {

// Gives its object, at its first frame, the scale and anchored position stored for the current
// screen class: six presets, one per class, tuned with the tools below.
class UniversalRectTransformToScreen : public Engine::Component {
public:
    float scalePortrait = 0;
    Engine::Vector2 positionPortrait{0, 0};
    float scaleTall = 0;
    Engine::Vector2 positionTall{0, 0};
    float scaleVeryTall = 0;
    Engine::Vector2 positionVeryTall{0, 0};
    float scaleLandscape = 0;
    Engine::Vector2 positionLandscape{0, 0};
    float scaleWide = 0;
    Engine::Vector2 positionWide{0, 0};
    float scaleVeryWide = 0;
    Engine::Vector2 positionVeryWide{0, 0};
    // Runs after every application of the presets, square screens included, once the layout is
    // final (the more-games screen starts its slide-in from here).
    std::function<void()> onApplyCompleted;

    // Acts once and has nothing to do per frame.
    UniversalRectTransformToScreen() { wantsUpdate = false; }
    void Start() override;

    // Tuning tools: one frame later, store the object's scale (x) and anchored position into the
    // current class's preset, or apply the presets as at start.
    void SaveValuesForCurrentScreen();
    void ApplyValuesForCurrentScreen();

private:
    struct Preset {
        float* scale;
        Engine::Vector2* position;
    };
    // The preset fields of a class; none for a square screen.
    bool PresetFor(ScreenClass screenClass, Preset& preset);
    void ApplyValues();
    void SaveValues();
};

}  // namespace TuvoCore
