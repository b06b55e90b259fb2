#pragma once
#include <string>

#include "engine/base/Math.h"
#include "engine/base/Ref.h"
#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Routine.h"
#include "engine/ui/Text.h"

namespace TuvoCore {

// The short message banner of the window manager's canvas. Activating its object shows it
// (the panel pops in and closes itself after three seconds); deactivating it ends everything
// that was pending, which is how a new message restarts a banner that is still showing.
class TuvoNotification : public Engine::Component {
public:
    static constexpr float kOpenTime = 0.5f;
    static constexpr float kCloseTime = 0.5f;
    static constexpr float kAutoCloseDelay = 3.f;

    Engine::Ref<Engine::GameObject> window;
    Engine::Ref<Engine::Text> message;
    Engine::Vector3 startScale{1, 1, 1};
    Engine::RoutineHandle autoCloseTimer;

    void CloseWindow();
    // The close animation is running.
    bool IsClosing() const { return closing_.running(); }

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    Engine::Routine CloseSequence();
    Engine::RoutineHandle closing_;
};

}  // namespace TuvoCore
