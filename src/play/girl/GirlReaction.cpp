/*
 * Plays a sound and a short bounce on request. Cheer finds the registered instance and calls
 * React, which drops the call if the time summed up by Update is below the cooldown. That time
 * starts at the full cooldown, so the first reaction is not held back.
 */
#include "play/girl/GirlReaction.h"

#include <cmath>
#include <memory>

#include "audio/SoundManager.h"
#include "core/GameSession.h"
#include "engine/base/Time.h"
#include "engine/scene/Tween.h"
#include "play/items/UseSound.h"

namespace TuvoCore {

Engine::Ref<GirlReaction>& GirlReaction::instance() { return TuvoCore::GameSession::Get<Engine::Ref<GirlReaction>>(); }

void GirlReaction::Awake() { instance() = this; }

void GirlReaction::OnDestroy() {
    if (instance().get() == this) instance().reset();
}

void GirlReaction::Update() { sinceLast_ += Engine::Time::deltaTime(); }

void GirlReaction::Cheer() {
    if (GirlReaction* girl = instance().get()) girl->React();
}

void GirlReaction::React() {
    if (sinceLast_ < kCooldown) return;
    sinceLast_ = 0;
    ++reactions_;
    const std::string clip = UseSound::Choose(soundNames);
    if (auto* sound = TuvoCore::SoundManager::instance().get(); sound && !clip.empty())
        sound->Play(clip, 1.f, 1.f, kSoundChannel);
    Bounce();
}

// Up and down once, as an offset added to wherever she is. A zoom moves her meanwhile by
// setting her place outright; then the bounce lets go, and nothing of it stays behind.
void GirlReaction::Bounce() {
    Engine::GameObject* girl = character.get();
    if (!girl) return;
    // Shared by the tween's calls: the offset now contained in her position, and whether the
    // bounce has given up.
    auto applied = std::make_shared<float>(0.f);
    auto letGo = std::make_shared<bool>(false);
    Engine::Ref<Engine::GameObject> target(girl);
    // Owned by this object, not the character, so that IsTweening below looks for other tweens on
    // her.
    auto bounce = Engine::Tweens::Custom(
        gameObject(), kBounceTime, [] {},
        [target, applied, letGo](float t) {
            Engine::GameObject* g = target.get();
            if (!g || *letGo) return;
            if (Engine::Tweens::IsTweening(g)) {
                *letGo = true;
                return;
            }
            const float scale = g->transform()->localScale.y;
            // Half a sine wave: 0 at the start, the full 18 times scale at t = 0.5, and back to
            // about 0 at t = 1.
            const float offset = kBounceHeight * scale * std::sin(3.14159265f * std::min(t, 1.f));
            Engine::Vector3 p = g->transform()->localPosition();
            // Adds only the change since the last call, so going from 10 to 18 moves her by 8 and
            // other movement is kept.
            p.y += offset - *applied;
            g->transform()->SetLocalPosition(p);
            *applied = offset;
        });
    bounce.SetDelay(kBounceDelay);
}

}  // namespace TuvoCore
