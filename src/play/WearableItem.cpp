#include "play/WearableItem.h"

#include <algorithm>
#include <set>

#include "audio/SoundManager.h"
#include "engine/assets/Resources.h"
#include "engine/core/GameObject.h"
#include "engine/core/Tween.h"
#include "engine/ui/Collider2D.h"
#include "play/ChosenGirl.h"
#include "play/GamePlayManager.h"
#include "play/GirlReaction.h"
#include "play/LookKeeper.h"
#include "play/UseSound.h"

namespace {

// The per-class records of the worn thumbnails, of every class made so far.
std::set<Engine::Ref<ThumbnailItem>*>& WornRecords() {
    static std::set<Engine::Ref<ThumbnailItem>*> records;
    return records;
}

}  // namespace

WearableItem::WearableItem(const Config& config) : config_(config) {
    if (config_.lastUsedThumbnailItem) WornRecords().insert(config_.lastUsedThumbnailItem);
}

void WearableItem::ForgetWornThumbnails() {
    for (Engine::Ref<ThumbnailItem>* worn : WornRecords()) worn->reset();
}

void WearableItem::Start() {
    image = GetComponent<Engine::Image>();
    if (image) {
        image->sprite = SetUpArt();
        if (config_.nativeSizeAtSetUp) image->SetNativeSize();
    }
    if (config_.heldAsThumbnail) ShowThumbnailWhileHeld();
    if (config_.zoomAtSetUp)
        if (auto* play = GamePlayManager::instance().get()) play->ZoomToMode(*config_.zoomAtSetUp);
    // An item that lands anywhere is always worn, so its thumbnail never returns on release.
    if (!config_.areaTag && !isTakingOff()) SetNeedToAppear(false);
}

void WearableItem::PickUpWorn(int itemNumber) {
    pickedItemNumber_ = itemNumber;
    thumbnailItem.reset();
    if (config_.lastUsedThumbnailItem) {
        const Engine::Ref<ThumbnailItem>& worn = *config_.lastUsedThumbnailItem;
        if (worn && worn->ItemNumber() == itemNumber) thumbnailItem = worn;
    }
}

int WearableItem::ItemNumber() const {
    if (isTakingOff()) return pickedItemNumber_;
    return thumbnailItem ? thumbnailItem->ItemNumber() : 0;
}

// Taken off, even an item that lands anywhere goes back on only when dropped on the girl.
const char* WearableItem::AreaTag() const {
    if (config_.areaTag || !isTakingOff()) return config_.areaTag;
    return "DropArea";
}

Engine::SpritePtr WearableItem::SetUpArt() const {
    if (!config_.artPath) return thumbnailItem && thumbnailItem->image() ? thumbnailItem->image()->sprite : nullptr;
    if (ItemNumber() <= 0) return nullptr;
    return Engine::Resources::Load<Engine::Sprite>(GamePlayManager::FormatPath(config_.artPath, ItemNumber()));
}

// The item keeps its worn art for the slot but shows the thumbnail under the finger.
void WearableItem::ShowThumbnailWhileHeld() {
    if (image) image->color.a = 0.f;
    Engine::GameObject* holder = gameObject()->childCount() > 0 ? gameObject()->GetChild(0) : nullptr;
    auto* picture = holder ? holder->GetComponent<Engine::Image>() : nullptr;
    if (picture && thumbnailItem && thumbnailItem->image()) picture->sprite = thumbnailItem->image()->sprite;
}

bool WearableItem::IsAreaTag(const Engine::Collider2D* other) const {
    const char* tag = AreaTag();
    return tag && other && other->CompareTag(tag);
}

void WearableItem::SetNeedToAppear(bool value) {
    // A picked-up item is not the strip's: its thumbnail keeps its own flag.
    if (thumbnailItem && !isTakingOff()) thumbnailItem->needToAppearAfterRelease = value;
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
    if (isTakingOff()) isInsideCol = FingerOnArea();
    if (isTakingOff() && !isInsideCol) {
        TakeOff();
        ItemUser::ReleaseItem(eventData);
        return;
    }
    switch (config_.variant) {
        case Variant::Slot: ReleaseIntoSlot(); break;
        case Variant::Placed: ReleasePlaced(); break;
        case Variant::HairColor: ReleaseHairColor(); break;
    }
    if (config_.zoomToOriginalOnRelease)
        if (auto* play = GamePlayManager::instance().get()) play->ZoomToMode(ZoomMode::Original);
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
    if (AreaTag() && !isInsideCol) return;
    auto* play = GamePlayManager::instance().get();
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
    LookKeeper::BringToFront(child);
    RememberWornThumbnail();
    GirlReaction::Cheer();
}

// Every girl has her own drawing of each hair colour.
void WearableItem::ReleaseHairColor() {
    Engine::Image* hair = slot();
    if (!isInsideCol || !hair || !thumbnailItem) return;
    UseSound::Play(useSoundsNames);
    const GamePlayManager* play = GamePlayManager::instance().get();
    const int character = play ? play->characterIndex() : ChosenGirl::kDefault;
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
    if (worn && worn != thumbnailItem) worn->Appear();
    worn = thumbnailItem;
}

// A picked-up item goes back on when the finger lets go over its area of the girl: the art is
// big enough to touch some area of her wherever it is dropped at the closer zooms.
bool WearableItem::FingerOnArea() {
    Engine::GameObject* area = CharacterArea(AreaTag());
    if (!area) return false;
    const Engine::Vector3 local = area->transform()->InverseTransformPoint(transform()->position());
    const auto* collider = area->GetComponent<Engine::Collider2D>();
    const Engine::Rect rect = collider ? collider->LocalRect() : area->transform()->rect();
    if (!rect.Contains({local.x, local.y})) return false;
    if (config_.variant != Variant::Placed) slotImage = area->GetComponent<Engine::Image>();
    return true;
}

bool WearableItem::PutOnAtOnce() {
    image = GetComponent<Engine::Image>();
    if (image) {
        image->sprite = SetUpArt();
        if (config_.nativeSizeAtSetUp) image->SetNativeSize();
    }
    if (!image || !image->sprite) return false;
    released_ = true;
    isInsideCol = true;
    if (config_.variant != Variant::Placed) {
        Engine::GameObject* area = CharacterArea(AreaTag());
        slotImage = area ? area->GetComponent<Engine::Image>() : nullptr;
        if (!slotImage) return false;
    }
    switch (config_.variant) {
        case Variant::Slot: ReleaseIntoSlot(); break;
        case Variant::Placed: ReleasePlaced(); break;
        case Variant::HairColor: ReleaseHairColor(); break;
    }
    return true;
}

// Off the girl for good: nothing of this kind is worn now.
void WearableItem::TakeOff() {
    if (config_.lastUsedThumbnailItem) config_.lastUsedThumbnailItem->reset();
    if (ThumbnailItem* thumb = thumbnailItem.get()) {
        if (TuvoCore::SoundManager* sound = TuvoCore::SoundManager::instance().get())
            sound->Play(thumb->appearSoundName);
        thumb->Appear();
    }
    OnTakenOff();
}
