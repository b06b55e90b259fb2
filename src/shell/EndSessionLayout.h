#pragma once
#include "shell/OverlayLayout.h"

namespace TuvoCore {

// The snapshot screen's overlay of framework buttons, shown from the screen's first frame.
class EndSessionLayout : public OverlayLayout {
public:
    static Engine::Ref<EndSessionLayout>& instance();

    void Awake() override;
    void Start() override;
    void OnDestroy() override;
};

}  // namespace TuvoCore
