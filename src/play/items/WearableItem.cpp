/*
 * Puts a dragged or tapped item on the character and keeps the record of which thumbnail is worn
 * for each kind. The kind's table row decides the art, the zoom, the area and which of the three
 * release methods runs. During a drag the contacts set isInsideCol and, except for placed items,
 * slotImage; the release methods rely on both. PutOnAtOnce fills in the same state by hand and
 * then calls the same methods. An item picked up from the girl takes another way in: PickUpWorn
 * sets its number, and on release its position alone decides between putting it back and TakeOff.
 */
#include "play/items/WearableItem.h"

#include <algorithm>
#include <array>

#include "audio/SoundManager.h"
#include "engine/assets/Resources.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Tween.h"
#include "engine/ui/Collider2D.h"
#include "play/girl/ChosenGirl.h"
#include "play/girl/GirlReaction.h"
#include "play/items/ItemsInPlay.h"
#include "play/items/UseSound.h"
#include "play/looks/LookKeeper.h"
#include "play/stage/GamePlayManager.h"
#include "tables/ArtCatalog.h"

namespace TuvoCore {

namespace {

using Variant = WearableItem::Variant;
using Config = WearableItem::Config;

// One row per kind, in the order of WearKind.
constexpr std::array<Config, kWearKindCount> kWearables = {{
    {.kind = WearKind::HairColor,
     .variant = Variant::HairColor,
     .artPath = nullptr,
     .nativeSizeAtSetUp = false,
     .zoomAtSetUp = ZoomMode::HalfBody,
     .area = BodyArea::Hair},
    {.kind = WearKind::Hat,
     .variant = Variant::Placed,
     .artPath = ArtCatalog::kHatsPath,
     .nativeSizeAtSetUp = true,
     .zoomAtSetUp = ZoomMode::HalfBody,
     .area = BodyArea::DropArea,
     .placedChildName = "hat",
     .nativeSizeInSlot = true},
    {.kind = WearKind::Wings,
     .variant = Variant::Slot,
     .artPath = ArtCatalog::kWingsPath,
     .nativeSizeAtSetUp = true,
     .zoomAtSetUp = ZoomMode::FullBody,
     .area = BodyArea::Wings,
     .nativeSizeInSlot = true},
    {.kind = WearKind::Top,
     .variant = Variant::Slot,
     .artPath = ArtCatalog::kTopsPath,
     .nativeSizeAtSetUp = true,
     .zoomAtSetUp = std::nullopt,
     .area = BodyArea::Top,
     .nativeSizeInSlot = true},
    {.kind = WearKind::Bottom,
     .variant = Variant::Slot,
     .artPath = ArtCatalog::kBottomsPath,
     .nativeSizeAtSetUp = true,
     .zoomAtSetUp = ZoomMode::FullBody,
     .area = BodyArea::Bottom,
     .nativeSizeInSlot = true},
    {.kind = WearKind::Earrings,
     .variant = Variant::Slot,
     .artPath = ArtCatalog::kEarringsPath,
     .nativeSizeAtSetUp = false,
     .zoomAtSetUp = ZoomMode::HalfBody,
     .area = BodyArea::Earrings,
     .nativeSizeInSlot = false,
     .heldAsThumbnail = true},
    {.kind = WearKind::EyeColor,
     .variant = Variant::Slot,
     .artPath = ArtCatalog::kEyeColorPath,
     .nativeSizeAtSetUp = false,
     .zoomAtSetUp = ZoomMode::Face,
     .area = BodyArea::Eyes,
     .nativeSizeInSlot = false,
     .zoomToOriginalOnRelease = true},
    {.kind = WearKind::Necklace,
     .variant = Variant::Slot,
     .artPath = ArtCatalog::kNecklacesPath,
     .nativeSizeAtSetUp = true,
     .zoomAtSetUp = ZoomMode::HalfBody,
     .area = BodyArea::Necklace,
     .nativeSizeInSlot = true},
    {.kind = WearKind::Sunglasses,
     .variant = Variant::Placed,
     .artPath = ArtCatalog::kSunglassesPath,
     .nativeSizeAtSetUp = true,
     .zoomAtSetUp = ZoomMode::HalfBody,
     .area = BodyArea::DropArea,
     .placedChildName = "sunglasses",
     .nativeSizeInSlot = true},
    // Lands wherever it is released.
    {.kind = WearKind::HairClip,
     .variant = Variant::Placed,
     .artPath = ArtCatalog::kHairClipPath,
     .nativeSizeAtSetUp = true,
     .zoomAtSetUp = std::nullopt,
     .area = std::nullopt,
     .placedChildName = "sikot",
     .nativeSizeInSlot = true},
    {.kind = WearKind::Waist,
     .variant = Variant::Slot,
     .artPath = ArtCatalog::kWaistPath,
     .nativeSizeAtSetUp = true,
     .zoomAtSetUp = ZoomMode::FullBody,
     .area = BodyArea::Waist,
     .nativeSizeInSlot = true},
    {.kind = WearKind::HairAccessory,
     .variant = Variant::Slot,
     .artPath = ArtCatalog::kHairAccessoriesPath,
     .nativeSizeAtSetUp = false,
     .zoomAtSetUp = ZoomMode::HalfBody,
     .area = BodyArea::HairAccessory,
     .nativeSizeInSlot = false},
}};

// ConfigOf uses the kind as an index, so a row in the wrong place would give one kind another's
// settings. The check runs at compile time. It also catches a forgotten last row: that row would
// be filled with defaults, whose kind is Top, which does not match its index.
constexpr bool InKindOrder() {
    for (size_t i = 0; i < kWearables.size(); ++i)
        if (static_cast<size_t>(kWearables[i].kind) != i) return false;
    return true;
}
static_assert(InKindOrder(), "the rows follow WearKind");

}  // namespace

const WearableItem::Config& WearableItem::ConfigOf(WearKind kind) { return kWearables[static_cast<size_t>(kind)]; }

// The item works on its own copy of the row.
WearableItem::WearableItem(WearKind kind) : config_(ConfigOf(kind)) {}

// The pointer leads into the play manager's own records, so it is fetched anew for each use and
// not kept.
Engine::Ref<ThumbnailItem>* WearableItem::WornRecord() const {
    ItemsInPlay* items = ItemsInPlay::Current();
    return items ? &items->worn(config_.kind) : nullptr;
}

void WearableItem::Start() {
    image = GetComponent<Engine::Image>();
    if (image) {
        // The sprite goes in before SetNativeSize, which takes the size from it.
        image->sprite = SetUpArt();
        if (config_.nativeSizeAtSetUp) image->SetNativeSize();
    }
    if (config_.heldAsThumbnail) ShowThumbnailWhileHeld();
    // Rows without a zoom, the tops and the hair clip, leave the stage at the zoom it has.
    if (config_.zoomAtSetUp)
        if (auto* play = GamePlayManager::instance().get()) play->ZoomToMode(*config_.zoomAtSetUp);
    // An item that lands anywhere is always worn, so its thumbnail never returns on release.
    if (!config_.area && !isTakingOff()) SetNeedToAppear(false);
}

// Call this before Start, which loads the art by item number. The number must be above 0, since 0
// means the item came from the strip. The thumbnail is taken from the record only if its number
// matches; otherwise the item has none, and taking it off brings nothing back to the strip.
void WearableItem::PickUpWorn(int itemNumber) {
    pickedItemNumber_ = itemNumber;
    thumbnailItem.reset();
    if (const Engine::Ref<ThumbnailItem>* worn = WornRecord())
        if (*worn && (*worn)->ItemNumber() == itemNumber) thumbnailItem = *worn;
}

int WearableItem::ItemNumber() const {
    // The picked number comes first because a picked-up item may have no thumbnail to ask.
    if (isTakingOff()) return pickedItemNumber_;
    return thumbnailItem ? thumbnailItem->ItemNumber() : 0;
}

// Taken off, even an item that lands anywhere goes back on only when dropped on the girl.
std::optional<BodyArea> WearableItem::Area() const {
    if (config_.area || !isTakingOff()) return config_.area;
    return BodyArea::DropArea;
}

Engine::SpritePtr WearableItem::SetUpArt() const {
    if (!config_.artPath) return thumbnailItem && thumbnailItem->image() ? thumbnailItem->image()->sprite : nullptr;
    // Without a valid number there is no art to load, and PutOnAtOnce then gives up on the missing
    // sprite.
    if (ItemNumber() <= 0) return nullptr;
    return Engine::Resources::Load<Engine::Sprite>(GamePlayManager::FormatPath(config_.artPath, ItemNumber()));
}

// The item keeps its worn art for the slot but shows the thumbnail under the finger.
void WearableItem::ShowThumbnailWhileHeld() {
    if (image) image->color.a = 0.f;
    Engine::Image* picture = heldPicture.get();
    if (picture && thumbnailItem && thumbnailItem->image()) picture->sprite = thumbnailItem->image()->sprite;
}

// An item without an area is never over one, so its contacts change nothing; ReleasePlaced lets it
// land without isInsideCol.
bool WearableItem::IsOverArea(const Engine::Collider2D* other) const {
    const std::optional<BodyArea> area = Area();
    return area && IsCharacterArea(other, *area);
}

void WearableItem::SetNeedToAppear(bool value) {
    // A picked-up item is not the strip's: its thumbnail keeps its own flag.
    if (thumbnailItem && !isTakingOff()) thumbnailItem->needToAppearAfterRelease = value;
}

void WearableItem::OnTriggerStay2D(Engine::Collider2D* other) {
    // Only the first contact since the last exit counts; later ones would just repeat the same
    // settings.
    if (released_ || isInsideCol || !IsOverArea(other)) return;
    isInsideCol = true;
    // Over its area the item is about to be worn, so the thumbnail is told to stay away; leaving
    // the area reverses this.
    SetNeedToAppear(false);
    if (config_.variant != Variant::Placed) slotImage = other->GetComponent<Engine::Image>();
}

void WearableItem::OnTriggerExit2D(Engine::Collider2D* other) {
    if (released_ || !IsOverArea(other)) return;
    // slotImage keeps its old value here, so the release methods must test isInsideCol and not the
    // slot alone.
    isInsideCol = false;
    SetNeedToAppear(true);
}

void WearableItem::ItemDrag(Engine::PointerEventData*) {}

void WearableItem::ReleaseItem(Engine::PointerEventData* eventData) {
    released_ = true;
    // For a picked-up item the contact result is replaced by the position test, which also sets
    // the slot that the release below needs.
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

// Dropped outside the area, or on an area without an image, the item changes nothing on the
// character. Otherwise the slot gets its sprite and size before the glide starts, because the
// glide may read the slot's width.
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
    // Read before the slot moves to the drop point; read afterwards, the glide would end where it
    // begins.
    const Engine::Vector3 place = rect->localPosition();
    rect->SetPosition(transform()->position());
    Engine::Tweens::MoveLocal(target->gameObject(), place, snapTime).SetEase(Engine::Ease::OutExpo);
    if (!config_.heldAsThumbnail) return;
    // From the held picture's width to the worn one.
    const float held = heldPicture ? heldPicture->transform()->rect().width : 0.f;
    const float width = rect->rect().width;
    // A held picture 60 wide and a slot 120 wide start the scale at 0.5. A held picture wider than
    // the slot starts at 1, so the art never shrinks into place, and a missing or zero width also
    // gives 1.
    const float start = width > 0 && held > 0 ? std::min(1.f, held / width) : 1.f;
    rect->localScale = {start, start, 1};
    Engine::Tweens::ScaleTo(target->gameObject(), {1, 1, 1}, snapTime).SetEase(Engine::Ease::OutExpo);
}

void WearableItem::ReleasePlaced() {
    // A hair clip from the strip has no area and passes at once; picked up from the girl its area
    // is DropArea, so it must be inside.
    if (Area() && !isInsideCol) return;
    auto* play = GamePlayManager::instance().get();
    Engine::GameObject* character = play ? play->character.get() : nullptr;
    Engine::GameObject* child = character ? character->Find(config_.placedChildName) : nullptr;
    // Without the named child there is nowhere to show the art, so the sound, the record and the
    // cheer are skipped too.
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
    // Here the slot is the girl's hair image, stored by the contact, by FingerOnArea or by
    // PutOnAtOnce.
    Engine::Image* hair = slot();
    // The colour number comes from the thumbnail, so a picked-up colour whose thumbnail is gone
    // leaves the hair as it is.
    if (!isInsideCol || !hair || !thumbnailItem) return;
    UseSound::Play(useSoundsNames);
    const GamePlayManager* play = GamePlayManager::instance().get();
    const int character = play ? play->characterIndex() : ChosenGirl::kDefault;
    // This item's own image shows the thumbnail's sprite, so the hair drawing is loaded
    // separately. Item 4 on character 2 passes 4 and then 2 to the path format.
    hair->sprite = Engine::Resources::Load<Engine::Sprite>(
        GamePlayManager::FormatPath(ArtCatalog::kHairItemsPath, thumbnailItem->ItemNumber(), character));
    RememberWornThumbnail();
    GirlReaction::Cheer();
}

// Only one item of a kind is worn: the thumbnail of the one it replaces returns to the strip.
// A thumbnail of a strip that has since been rebuilt is gone and counts as none.
void WearableItem::RememberWornThumbnail() {
    Engine::Ref<ThumbnailItem>* worn = WornRecord();
    if (!worn) return;
    // With thumbnail 3 on record and item 5 put on, thumbnail 3 appears again and 5 is recorded.
    // Putting the same item back must not bring its thumbnail out, hence the comparison.
    if (*worn && *worn != thumbnailItem) (*worn)->Appear();
    *worn = thumbnailItem;
}

// A picked-up item goes back on when the finger lets go over its area of the girl: the art is
// big enough to touch some area of her wherever it is dropped at the closer zooms.
bool WearableItem::FingerOnArea() {
    const std::optional<BodyArea> kind = Area();
    Engine::GameObject* area = kind ? CharacterArea(*kind) : nullptr;
    if (!area) return false;
    // The item's position is turned into the area's own coordinates, so the comparison with the
    // local rectangle holds at whatever scale the stage is shown.
    const Engine::Vector3 local = area->transform()->InverseTransformPoint(transform()->position());
    const auto* collider = area->GetComponent<Engine::Collider2D>();
    // The collider's rectangle is preferred; an area without a collider is tested by its own
    // rectangle.
    const Engine::Rect rect = collider ? collider->LocalRect() : area->transform()->rect();
    if (!rect.Contains({local.x, local.y})) return false;
    // The release may come without any contact having stored the slot, so it is set here.
    if (config_.variant != Variant::Placed) slotImage = area->GetComponent<Engine::Image>();
    return true;
}

// Loads the art itself, as Start does, so it does not depend on Start having run; the zoom is left
// alone.
bool WearableItem::PutOnAtOnce() {
    image = GetComponent<Engine::Image>();
    if (image) {
        image->sprite = SetUpArt();
        if (config_.nativeSizeAtSetUp) image->SetNativeSize();
    }
    // Left before any state changes, so an item without art does not count as released.
    if (!image || !image->sprite) return false;
    released_ = true;
    // The release methods refuse an item that is not inside its area. No drag has set the flag
    // here, so it is set by hand, while released_ keeps later contacts from changing it.
    isInsideCol = true;
    if (config_.variant != Variant::Placed) {
        const std::optional<BodyArea> kind = Area();
        Engine::GameObject* area = kind ? CharacterArea(*kind) : nullptr;
        slotImage = area ? area->GetComponent<Engine::Image>() : nullptr;
        // Slot items and hair colours both write to an image of the area; a placed item finds its
        // child by name later.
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
    // Clearing the record does not touch thumbnailItem, the item's own reference, so the thumbnail
    // can still be brought back below.
    if (Engine::Ref<ThumbnailItem>* worn = WornRecord()) worn->reset();
    // Empty when the strip was rebuilt or the record did not match at pick-up; then there is no
    // sound and nothing reappears, but OnTakenOff still runs.
    if (ThumbnailItem* thumb = thumbnailItem.get()) {
        if (TuvoCore::SoundManager* sound = TuvoCore::SoundManager::instance().get())
            sound->Play(thumb->appearSoundName);
        thumb->Appear();
    }
    OnTakenOff();
}

}  // namespace TuvoCore
