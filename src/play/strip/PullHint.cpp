#include "play/strip/PullHint.h"

#include <algorithm>
#include <cmath>

#include "core/GameSession.h"
#include "engine/base/Easing.h"
#include "engine/base/Time.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Input.h"
#include "play/items/ItemUser.h"
#include "play/items/ItemsInPlay.h"
#include "play/looks/LookKeeper.h"
#include "play/stage/GamePlayManager.h"
#include "play/strip/ThumbnailItem.h"

namespace TuvoCore {

int& PullHint::pullsThisRun() { return TuvoCore::GameSession::ValueOf<&PullHint::pullsThisRun>(); }

namespace {

// Phases of one gesture, in fractions of it: land on the thumbnail, pull up, let go.
constexpr float kLand = 0.15f;
constexpr float kPull = 0.75f;

bool InsideScreenRect(const Engine::RectTransform* area, Engine::Vector3 world) {
    const Engine::Vector3 local = area->InverseTransformPoint(world);
    return area->rect().Contains({local.x, local.y});
}

}  // namespace

void PullHint::Start() {
    if (hint) hint->gameObject()->SetActive(false);
}

void PullHint::Update() {
    CountPulls();
    if (Touched()) {
        idle_ = 0.f;
        if (showing_) Hide();
        return;
    }
    idle_ += Engine::Time::deltaTime();
    if (!showing_) {
        const float wait = pullsThisRun() >= pullsToLearn ? idleSecondsAfterLearning : idleSeconds;
        if (idle_ >= wait && !Show()) idle_ = 0.f;
        return;
    }
    shownFor_ += Engine::Time::deltaTime();
    if (shownFor_ >= kGestureSeconds * kGesturesShown) {
        Hide();
        idle_ = 0.f;  // rests, and shows again after another idle while
        return;
    }
    Animate(std::fmod(shownFor_, kGestureSeconds) / kGestureSeconds);
}

bool PullHint::Touched() const { return Engine::Input::GetMouseButton(0) || Engine::Input::touchCount() > 0; }

// A pull is an item coming into the hand from the strip (not one picked up off the girl).
void PullHint::CountPulls() {
    ItemUser* inHand = ItemsInPlay::ItemInHand();
    const bool pulled = inHand && inHand->thumbnailItem && inHand->thumbnailItem->isDragged();
    if (pulled && !itemWasInHand_) ++pullsThisRun();
    itemWasInHand_ = pulled;
}

Engine::RectTransform* PullHint::FirstVisibleThumbnail() const {
    GamePlayManager* play = GamePlayManager::instance().get();
    Engine::RectTransform* content = play ? play->itemsContent.get() : nullptr;
    Engine::RectTransform* view = content ? content->parentRect() : nullptr;
    if (!view) return nullptr;
    for (const auto& child : content->gameObject()->children()) {
        const auto* thumbnail = child->GetComponent<ThumbnailItem>();
        const Engine::Image* image = thumbnail ? thumbnail->image() : nullptr;
        // A sponge (item 0) takes colour off: on a bare face it shows nothing happening.
        if (image && image->enabled() && image->sprite && thumbnail->ItemNumber() > 0 &&
            InsideScreenRect(view, child->transform()->position()))
            return child->transform();
    }
    return nullptr;
}

bool PullHint::Show() {
    GamePlayManager* play = GamePlayManager::instance().get();
    Engine::RectTransform* thumbnail = FirstVisibleThumbnail();
    if (!hint || !play || !play->character || !thumbnail) return false;
    from_ = thumbnail->position();
    to_ = WhereItGoesOn(*play);
    if (Engine::Image* ghost = item.get()) {
        ghost->sprite = thumbnail->gameObject()->GetComponent<Engine::Image>()->sprite;
        ghost->transform()->sizeDelta = thumbnail->sizeDelta;
    }
    showing_ = true;
    shownFor_ = 0.f;
    hint->gameObject()->SetActive(true);
    Animate(0.f);
    return true;
}

// The part of her that the strip's items go on (the lashes for a mascara, her top for a top),
// so the hand shows the item going on; the middle of her when no part takes them.
Engine::Vector3 PullHint::WhereItGoesOn(const GamePlayManager& play) {
    if (const LookKeeper* keeper = LookKeeper::instance().get())
        for (const LookKeeper::PartParams& part : keeper->parts)
            if (part.category == play.currentCategory)
                if (const Engine::GameObject* node = keeper->PartNode(part)) return node->transform()->position();
    return play.character->transform()->position();
}

void PullHint::Hide() {
    showing_ = false;
    if (hint) hint->gameObject()->SetActive(false);
}

void PullHint::Animate(float t) {
    const float pull = std::clamp((t - kLand) / (kPull - kLand), 0.f, 1.f);
    const float eased = Engine::Evaluate(Engine::Ease::InOutSine, pull);
    hint->SetPosition(from_ + (to_ - from_) * eased);
    // Fades in as it lands, out as it lets go.
    const float alpha = t < kLand ? t / kLand : (t > kPull ? std::max(0.f, 1 - (t - kPull) / (1 - kPull)) : 1.f);
    for (const auto& child : hint->gameObject()->children())
        if (auto* image = child->GetComponent<Engine::Image>()) image->color.a = alpha;
}

}  // namespace TuvoCore
