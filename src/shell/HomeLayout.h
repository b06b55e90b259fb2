#pragma once
#include "engine/scene/Routine.h"
#include "shell/OverlayLayout.h"

namespace TuvoCore {

// The home screen's overlay of framework buttons. It appears once the slide into the home
// screen has ended, so it never travels with a sliding panel.
class HomeLayout : public OverlayLayout {
public:
    static Engine::Ref<HomeLayout>& instance();

    void Awake() override;
    void Start() override;
    void OnDestroy() override;

private:
    Engine::Routine OpenAfterScreenChange();
};

}  // namespace TuvoCore
