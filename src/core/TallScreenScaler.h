#pragma once
#include "engine/base/Ref.h"
#include "engine/scene/Component.h"
#include "engine/scene/RectTransform.h"

namespace TuvoCore {

// Shrinks its object once, on creation, when the main camera is thin: the local scale by
// `scaleVeryThin` at an aspect of 0.5 or less, else by `scaleThin` at 0.625 or less; the
// anchored position (when asked) by `scaleThin` in both cases, which keeps very tall layouts
// as far from the edges as tall ones.
class TallScreenScaler : public Engine::Component {
public:
    float scaleThin = 0.94f;
    float scaleVeryThin = 0.84f;
    Engine::Ref<Engine::RectTransform> ownRect;
    bool changeAnchoredPosition = true;

    // Acts once and has nothing to do per frame.
    TallScreenScaler() { wantsUpdate = false; }
    void Awake() override;

private:
    void Shrink(float scale) const;
};

}  // namespace TuvoCore
