#pragma once
#include "engine/scene/Component.h"

namespace Engine {

// Sizes its own rectangle to what its content asks for (a layout group or an image on the
// same object), per axis. Runs in the layout pass before the group on the same object.
class ContentSizeFitter : public Component {
public:
    enum class FitMode { Unconstrained, MinSize, PreferredSize };

    ContentSizeFitter();
    ~ContentSizeFitter() override;

    FitMode horizontalFit = FitMode::Unconstrained;
    FitMode verticalFit = FitMode::Unconstrained;

    void SetLayout(int axis);

    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace Engine
