#pragma once
#include <string>
#include <vector>

#include "engine/base/Ref.h"
#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"

namespace TuvoCore {

// The girl is pleased when an item lands on her or a makeup colour is full: a small happy
// bounce and a giggle or an "ooh" (one of a few). Reactions come at most one per
// kCooldown seconds, so a long rub or quick drops do not chain them.
class GirlReaction : public Engine::Component {
public:
    static constexpr float kCooldown = 0.8f;
    // The bounce follows once the item has glided into its place.
    static constexpr float kBounceDelay = 0.25f;
    static constexpr float kBounceTime = 0.35f;
    static constexpr float kBounceHeight = 18.f;  // body units
    static constexpr int kSoundChannel = 2;       // beside the rubbing sounds of channel 0

    static Engine::Ref<GirlReaction>& instance();

    Engine::Ref<Engine::GameObject> character;
    // One of these is played (on its own channel) at each reaction.
    std::vector<std::string> soundNames;

    // Called by the items; does nothing without a play screen.
    static void Cheer();

    void Awake() override;
    void OnDestroy() override;
    void Update() override;

    int reactions() const { return reactions_; }

private:
    void React();
    void Bounce();

    float sinceLast_ = kCooldown;
    int reactions_ = 0;
};

}  // namespace TuvoCore
