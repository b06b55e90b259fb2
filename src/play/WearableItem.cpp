#include "play/WearableItem.h"

#include <algorithm>

#include "play/GamePlayManager.h"
#include "play/GirlReaction.h"
#include "play/UseSound.h"
#include "platform/Collider2D.h"
#include "platform/GameObject.h"
#include "platform/PlayerPrefs.h"
#include "platform/Resources.h"
#include "platform/Tween.h"

WearableItem::WearableItem(const Config& config) : config_(config) {}

void WearableItem::Start() {
    image = GetComponent<Engine::Image>();
    if (image) {
        image->sprite = SetUpArt();
        if (config_.nativeSizeAtSetUp) image->SetNativeSize();
    }
    if (config_.heldAsThumbnail) ShowThumbnailWhileHeld();
    if (config_.zoomAtSetUp)
        if (auto* play = GamePlayManager::instance.get()) play->ZoomToMode(*config_.zoomAtSetUp);
    // An item that lands anywhere is always worn, so its thumbnail never returns on release.
    if (!config_.areaTag) SetNeedToAppear(false);
}

Engine::SpritePtr WearableItem::SetUpArt() const {
    if (!thumbnailItem) return nullptr;
    if (!config_.artPath) return thumbnailItem->image() ? thumbnailItem->image()->sprite : nullptr;
    return Engine::Resources::Load<Engine::Sprite>(
        GamePlayManager::FormatPath(config_.artPath, thumbnailItem->ItemNumber()));
}

// The item keeps its worn art for the slot but shows the thumbnail under the finger.
void WearableItem::ShowThumbnailWhileHeld() {
    if (image) image->color.a = 0.f;
    Engine::GameObject* holder = gameObject()->childCount() > 0 ? gameObject()->GetChild(0) : nullptr;
    auto* picture = holder ? holder->GetComponent<Engine::Image>() : nullptr;
    if (picture && thumbnailItem && thumbnailItem->image()) picture->sprite = thumbnailItem->image()->sprite;
}

bool WearableItem::IsAreaTag(const Engine::Collider2D* other) const {
    return config_.areaTag && other && other->CompareTag(config_.areaTag);
}

void WearableItem::SetNeedToAppear(bool value) {
    if (thumbnailItem) thumbnailItem->needToAppearAfterRelease = value;
}

void WearableItem::OnTriggerStay2D(Engine::Collider2D* other) {
    if (released_ || isInsideCol || !IsAreaTag(other)) return;
    isInsideCol = true;
    SetNeedToAppear(false);
    if (config_.variant != Variant::Placed) slotImage = other->GetComponent<Engine::Image>();
}

void WearableItem::OnTriggerExit2D(Engine::Collider2D* other) {
    if (released_ || !IsAreaTag(other)) return;
    isInsideCol = false;
    SetNeedToAppear(true);
}

void WearableItem::ItemDrag(Engine::PointerEventData*) {}

void WearableItem::ReleaseItem(Engine::PointerEventData* eventData) {
    released_ = true;
    switch (config_.variant) {
        case Variant::Slot: ReleaseIntoSlot(); break;
        case Variant::Placed: ReleasePlaced(); break;
        case Variant::HairColor: ReleaseHairColor(); break;
    }
    if (config_.zoomToOriginalOnRelease)
        if (auto* play = GamePlayManager::instance.get()) play->ZoomToMode(ZoomMode::Original);
    ItemUser::ReleaseItem(eventData);
}

void WearableItem::ReleaseIntoSlot() {
    Engine::Image* target = slot();
    if (!isInsideCol || !target) return;
    UseSound::Play(useSoundsNames);
    target->SetEnabled(true);
    target->sprite = image ? image->sprite : nullptr;
    if (config_.nativeSizeInSlot) target->SetNativeSize();
    GlideIntoSlot(target);
    OnWorn();
    RememberWornThumbnail();
    GirlReaction::Cheer();
}

// The art appears at the drop point and glides into its place on the character. The glide
// belongs to the slot, so it runs on after this item is gone.
void WearableItem::GlideIntoSlot(Engine::Image* target) {
    Engine::RectTransform* rect = target->transform();
    const Engine::Vector3 place = rect->localPosition();
    rect->SetPosition(transform()->position());
    Engine::Tweens::MoveLocal(target->gameObject(), place, snapTime).SetEase(Engine::Ease::OutExpo);
    if (!config_.heldAsThumbnail) return;
    // From the held picture's width to the worn one.
    Engine::GameObject* holder = gameObject()->childCount() > 0 ? gameObject()->GetChild(0) : nullptr;
    const float held = holder ? holder->transform()->rect().width : 0.f;
    const float width = rect->rect().width;
    const float start = width > 0 && held > 0 ? std::min(1.f, held / width) : 1.f;
    rect->localScale = {start, start, 1};
    Engine::Tweens::ScaleTo(target->gameObject(), {1, 1, 1}, snapTime).SetEase(Engine::Ease::OutExpo);
}

void WearableItem::ReleasePlaced() {
    if (config_.areaTag && !isInsideCol) return;
    auto* play = GamePlayManager::instance.get();
    Engine::GameObject* character = play ? play->character.get() : nullptr;
    Engine::GameObject* child = character ? character->Find(config_.placedChildName) : nullptr;
    if (!child) return;
    UseSound::Play(useSoundsNames);
    // Same pivot, same world position: the art lands exactly where the item was shown.
    child->transform()->pivot = transform()->pivot;
    child->transform()->SetPosition(transform()->position());
    if (auto* art = child->GetComponent<Engine::Image>()) {
        art->sprite = image ? image->sprite : nullptr;
        if (config_.nativeSizeInSlot) art->SetNativeSize();
    }
    child->SetActive(true);
    RememberWornThumbnail();
    GirlReaction::Cheer();
}

// Every girl has her own drawing of each hair colour.
void WearableItem::ReleaseHairColor() {
    Engine::Image* hair = slot();
    if (!isInsideCol || !hair || !thumbnailItem) return;
    UseSound::Play(useSoundsNames);
    const int character = Engine::PlayerPrefs::GetInt("character index", 1);
    hair->sprite = Engine::Resources::Load<Engine::Sprite>(
        GamePlayManager::FormatPath(GamePlayManager::hairColorItemsPath, thumbnailItem->ItemNumber(), character));
    RememberWornThumbnail();
    GirlReaction::Cheer();
}

// Only one item of a kind is worn: the thumbnail of the one it replaces returns to the strip.
// A thumbnail of a strip that has since been rebuilt is gone and counts as none.
void WearableItem::RememberWornThumbnail() {
    if (!config_.lastUsedThumbnailItem) return;
    Engine::Ref<ThumbnailItem>& worn = *config_.lastUsedThumbnailItem;
    if (worn) worn->Appear();
    worn = thumbnailItem;
}
