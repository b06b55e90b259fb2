#pragma once
#include <string>

#include "engine/base/Ref.h"
#include "engine/scene/Component.h"
#include "engine/ui/Image.h"

namespace TuvoCore {

// The girl blinks: every 3 to 6 seconds her closed lids (the image on this object, drawn over
// the eye layers) show for a moment. Never while a tool is held in the face close-up (a child
// painting her eyes must see them), and only on the play screen: the photo keeps her eyes open.
// The intervals come from the engine's generator, so a seeded run blinks the same way again.
class Blink : public Engine::Component {
public:
    static constexpr float kMinInterval = 3.f;
    static constexpr float kMaxInterval = 6.f;
    static constexpr float kClosedTime = 0.15f;
    // How soon to try again when a blink had to wait.
    static constexpr float kRetry = 0.5f;

    // The closed lids of each girl, "{0}" = the stored character index.
    std::string lidsPathFormat;

    void Start() override;
    void Update() override;

    bool closed() const { return closed_; }

private:
    static bool MayBlink();
    void Close(bool shut);
    float NextInterval();

    Engine::Ref<Engine::Image> lids_;
    float untilChange_ = kMinInterval;
    bool closed_ = false;
};

}  // namespace TuvoCore
