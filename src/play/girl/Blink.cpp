/*
 * Runs a two-state timer over the lids image: Start loads the sprite for the girl in play and sets
 * the first wait, then Update counts down and flips the lids at zero, unless MayBlink holds it
 * off.
 */
#include "play/girl/Blink.h"

#include <algorithm>

#include "engine/assets/Resources.h"
#include "engine/base/Random.h"
#include "engine/base/Time.h"
#include "engine/scene/GameObject.h"
#include "play/girl/ChosenGirl.h"
#include "play/items/ItemsInPlay.h"
#include "play/stage/GamePlayManager.h"
#include "play/strip/ThumbnailItem.h"

namespace TuvoCore {

void Blink::Start() {
    lids_ = GetComponent<Engine::Image>();
    if (Engine::Image* lids = lids_.get()) {
        const GamePlayManager* play = GamePlayManager::instance().get();
        const int girl = play ? play->characterIndex() : ChosenGirl::kDefault;
        lids->sprite = Engine::Resources::LoadSprite(GamePlayManager::FormatPath(lidsPathFormat, girl));
    }
    Close(false);
    untilChange_ = NextInterval();
}

bool Blink::MayBlink() {
    GamePlayManager* play = GamePlayManager::instance().get();
    if (!play) return false;
    return !(play->lastZoomMode == ZoomMode::Face && ItemsInPlay::ItemInHand());
}

void Blink::Update() {
    if (!MayBlink()) {
        if (closed_) Close(false);
        // The countdown stands still while blinking is barred and is raised to at least 0.5 s, so
        // no blink comes the moment the tool is let go.
        untilChange_ = std::max(untilChange_, kRetry);
        return;
    }
    untilChange_ -= Engine::Time::deltaTime();
    if (untilChange_ > 0) return;
    Close(!closed_);
    // Close has already flipped closed_, so this picks the wait for the new state.
    untilChange_ = closed_ ? kClosedTime : NextInterval();
}

void Blink::Close(bool shut) {
    closed_ = shut;
    if (Engine::Image* lids = lids_.get()) lids->SetEnabled(shut);
}

// A random value of 0.5 gives 3 + 3 * 0.5 = 4.5 seconds.
float Blink::NextInterval() { return kMinInterval + (kMaxInterval - kMinInterval) * Engine::Random::Value(); }

}  // namespace TuvoCore
