#pragma once
#include "engine/base/Event.h"
#include "engine/base/Math.h"
#include "engine/base/Ref.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Routine.h"
#include "windows/Window.h"

namespace TuvoCore {

// Asks a parent (past the gate) to rate the app: rate now opens the store page, never asks
// again removes every rate-us button for good. The panel scales in and out.
class RateUs : public Window {
public:
    static constexpr float kOpenTime = 0.5f;
    static constexpr float kCloseTime = 0.5f;
    // What the parent reads when the store could not be opened (a desktop without one).
    static constexpr const char* kStoreNotOpenedKey = "store_not_opened";

    Engine::Ref<Engine::GameObject> window;
    Engine::Vector3 startScale{0, 0, 0};

    // Raised when the parent chooses never to be asked again.
    static Engine::Event<>& HideRateUsForeverHandler();

    void RateApp();
    void HideRateUsForever();
    void CloseWindow() override;

    // The close animation has started.
    bool IsClosing() const { return closing_; }

    void Start() override;

private:
    Engine::Routine CloseSequence();
    bool closing_ = false;
};

}  // namespace TuvoCore
