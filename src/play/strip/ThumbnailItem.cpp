/*
 * Stands for one item in the strip and makes the real one when it is pulled out. BeginItemDrag
 * hides the picture and spawns the item into the hand kept by ItemsInPlay, ItemDrag passes moves
 * on to it, and ReleaseItem brings the picture back unless needToAppearAfterRelease was cleared in
 * the meantime. A release without a drag is a tap, which can put the item on through TapDresser.
 * AssignItem and gameScreen must supply the template and the parent before a pull can spawn
 * anything.
 */
#include "play/strip/ThumbnailItem.h"

#include <algorithm>

#include "audio/SoundManager.h"
#include "engine/base/Log.h"
#include "engine/base/Screen.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/FocusNavigator.h"
#include "play/items/ItemUser.h"
#include "play/items/ItemsInPlay.h"
#include "play/items/WearableItem.h"
#include "play/stage/GamePlayManager.h"
#include "play/strip/TapDresser.h"

namespace TuvoCore {

namespace {
// The target for a pull started by OnSubmit, with the screen's centre when there is no character.
Engine::Vector2 GirlCentre() {
    GamePlayManager* play = GamePlayManager::instance().get();
    if (play && play->character) return play->character->transform()->WorldRect().center();
    return {Engine::Screen::width() / 2.f, Engine::Screen::height() / 2.f};
}
}  // namespace

ThumbnailItem::ThumbnailItem() { wantsUpdate = false; }

void ThumbnailItem::OnEnable() {
    // The components are looked up once, however often the object is enabled.
    if (!partsTaken_) TakeParts();
}

void ThumbnailItem::TakeParts() {
    partsTaken_ = true;
    thumbnailAnimator_ = GetComponent<Engine::Animator>();
    image_ = GetComponent<Engine::Image>();
}

void ThumbnailItem::AssignItem(int itemNumber, const Engine::Prefab& itemUserTemplate) {
    itemNumber_ = itemNumber;
    itemUserTemplate_ = itemUserTemplate;
}

void ThumbnailItem::BeginItemDrag(Engine::PointerEventData* eventData) {
    isDragged_ = true;
    // Only the image goes, not the object, so StripTiles still shows its tile.
    if (Engine::Image* img = image_.get()) img->SetEnabled(false);
    // A new pull starts fresh: only this pull's item, over its target, may keep the gap.
    if (!ItemsInPlay::ItemInHand()) {
        needToAppearAfterRelease = true;
        // If spawning fails the hand stays empty, but the flag set above still brings the picture
        // back on release.
        SpawnItem();
    }
    if (ItemUser* item = ItemsInPlay::ItemInHand()) item->BeginItemDrag(eventData);
}

void ThumbnailItem::SpawnItem() {
    if (!itemUserTemplate_ || !gameScreen) {
        Engine::Log::Warning("ThumbnailItem: nothing to spawn for item " + std::to_string(itemNumber_), gameObject());
        return;
    }
    Engine::GameObject* clone = Engine::Instantiate(itemUserTemplate_, gameScreen.get());
    ItemUser* item = clone ? clone->GetComponent<ItemUser>() : nullptr;
    if (!item) {
        Engine::Log::Error("ThumbnailItem: the template " + itemUserTemplate_.name() + " has no ItemUser",
                           gameObject());
        if (clone) Engine::Destroy(clone);
        return;
    }
    const Engine::Vector3 at = transform()->position();
    // Only x and y come from the thumbnail; the item keeps its own depth.
    clone->transform()->SetPosition({at.x, at.y, clone->transform()->position().z});
    item->thumbnailItem = this;
    if (ItemsInPlay* items = ItemsInPlay::Current()) items->inHand = item;
}

void ThumbnailItem::ItemDrag(Engine::PointerEventData* eventData) {
    if (!isDragged_) return;
    if (ItemUser* item = ItemsInPlay::ItemInHand()) item->ItemDrag(eventData);
}

void ThumbnailItem::ReleaseItem(Engine::PointerEventData* eventData) {
    if (isDragged_) {
        // Read before the item's own ReleaseItem runs, so the flag has to be cleared during the
        // drag to have an effect.
        if (needToAppearAfterRelease) {
            if (TuvoCore::SoundManager* sound = TuvoCore::SoundManager::instance().get()) sound->Stop(0);
            PlaySound(appearSoundName);
            Appear();
        }
        if (ItemUser* item = ItemsInPlay::ItemInHand()) item->ReleaseItem(eventData);
    } else if (eventData && !eventData->dragging) {
        // A plain tap. Without event data the real pointer-up follows and plays it.
        if (!(TapDresser::IsOn() && TapDresser::PutOn(*this))) PlaySound(clickSoundName);
        if (Engine::Animator* animator = thumbnailAnimator_.get()) animator->SetTrigger("click");
    }
    // Cleared last: the item's ReleaseItem still sees a dragged thumbnail, and a second release is
    // no longer taken for a drag.
    isDragged_ = false;
}

void ThumbnailItem::EndItemDrag(Engine::PointerEventData* eventData) {
    if (!isDragged_) return;
    if (ItemUser* item = ItemsInPlay::ItemInHand()) item->EndItemDrag(eventData);
}

void ThumbnailItem::Appear() {
    if (Engine::Image* img = image_.get()) img->SetEnabled(true);
    if (Engine::Animator* animator = thumbnailAnimator_.get()) animator->SetTrigger("appear");
}

void ThumbnailItem::PlaySound(const std::string& clipName) {
    if (TuvoCore::SoundManager* sound = TuvoCore::SoundManager::instance().get()) sound->Play(clipName);
}

void ThumbnailItem::OnSubmit() {
    if (!image_ || !image_->enabled() || ItemsInPlay::ItemInHand()) return;  // worn, or another item in hand
    const Engine::Rect r = transform()->WorldRect();
    const Engine::Vector2 from = r.center();
    // Straight up, far enough to be a pull and not a scroll of the strip.
    const Engine::Vector2 pulled{from.x, from.y + std::max(r.height, 3.f * Engine::EventSystem::pixelDragThreshold())};
    Engine::Ref<ThumbnailItem> self = this;
    Engine::FocusNavigator::Hold(from, pulled, GirlCentre, [self, from](bool moved, Engine::Vector2 at) {
        ThumbnailItem* thumbnail = self.get();
        // Not moved means a plain submit, which puts the item on even when the tap option is off,
        // since IsOn is not asked here.
        if (moved || !thumbnail) return at;
        // The held copy goes back to the strip; a worn item's thumbnail stays hidden.
        const bool wearable = dynamic_cast<WearableItem*>(ItemsInPlay::ItemInHand()) != nullptr;
        // ReleaseItem would otherwise bring back the picture TapDresser has just hidden.
        if (TapDresser::PutOn(*thumbnail) && wearable) thumbnail->needToAppearAfterRelease = false;
        return from;
    });
}

}  // namespace TuvoCore
