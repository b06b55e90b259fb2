#pragma once
#include <string>

#include "engine/base/Ref.h"
#include "engine/scene/Component.h"
#include "engine/ui/IPointerDownHandler.h"
#include "engine/ui/IPointerExitHandler.h"
#include "engine/ui/IPointerUpHandler.h"
#include "engine/ui/Image.h"
#include "engine/ui/ParticleSystem.h"

namespace TuvoCore {

// Start again: returns the girl to her starting look. A stray tap must not undo her look, so
// the button is held: a ring fills round for `holdSeconds`, and only a full ring starts again,
// with a sound and a burst of confetti. Letting go (or sliding off) earlier empties the ring.
class StartAgainButton : public Engine::Component,
                         public Engine::IPointerDownHandler,
                         public Engine::IPointerUpHandler,
                         public Engine::IPointerExitHandler {
public:
    // Set by the scene's builder.
    Engine::Ref<Engine::Image> ring;
    Engine::Ref<Engine::ParticleSystem> celebration;
    std::string soundName;
    float holdSeconds = 1.f;
    static constexpr int kConfetti = 40;

    bool isHeld() const { return held_; }

    void Start() override;
    void Update() override;
    void OnPointerDown(Engine::PointerEventData& eventData) override;
    void OnPointerUp(Engine::PointerEventData& eventData) override;
    void OnPointerExit(Engine::PointerEventData& eventData) override;

    // What a full ring does: the girl's starting look, the strip's worn thumbnails back.
    static void StartAgain();

private:
    void Let();
    void Celebrate();

    bool held_ = false;
    float heldFor_ = 0.f;
};

}  // namespace TuvoCore
