#pragma once
#include <cstdint>

#include "engine/base/Math.h"
#include "engine/base/Ref.h"
#include "engine/scene/Component.h"
#include "engine/scene/RectTransform.h"

namespace TuvoCore {

// Scales its object once, at its first frame, so its rectangle fills the reference screen's:
// to the screen's height (Y), only ever up to its width (X), or the larger of both so the
// content covers the screen (XY).
class FitContentToScreen : public Engine::Component {
public:
    enum class EffectType : int32_t { XY = 0, X = 1, Y = 2 };

    Engine::Ref<Engine::RectTransform> screen;
    EffectType effectType = EffectType::XY;

    // Acts once and has nothing to do per frame.
    FitContentToScreen() { wantsUpdate = false; }
    void Start() override;

    // Sets the local scale of `transformToScale` to the fitting factor on all axes and returns
    // it. A `recToConsider` of width 0 means the rectangle of `transformToScale`.
    static float Run(Engine::RectTransform* transformToScale, Engine::RectTransform* screen, Engine::Rect recToConsider,
                     EffectType effectType);

private:
    static float Factor(Engine::Rect screen, Engine::Rect content, EffectType effectType);
    static bool CanFit(Engine::Rect content, EffectType effectType);
};

}  // namespace TuvoCore
