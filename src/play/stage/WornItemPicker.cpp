/*
 * Turns a press on something worn into a drag of a fresh copy of that item. The press runs
 * WornPartAt, which tests LookKeeper's parts through Shows, and PickUp then hides the worn part
 * and puts a clone in the hand. From there the drag events go to the clone kept in picked_, until
 * LetGo releases it. Pointer-up, cancel and the button poll in Update can each end the gesture;
 * clearing picked_ makes only the first of them count.
 */
#include "play/stage/WornItemPicker.h"

#include "engine/raster/Texture.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Prefab.h"
#include "engine/ui/Input.h"
#include "play/items/ItemsInPlay.h"
#include "play/items/WearableItem.h"
#include "play/stage/GamePlayManager.h"
#include "play/strip/ThumbnailItem.h"

namespace TuvoCore {

namespace {

// The point in `image`'s drawn rectangle as fractions of its width and height (y upwards).
bool Fraction(const Engine::Image* image, Engine::Vector2 screenPoint, Engine::Vector2& out) {
    const Engine::Vector3 local = image->transform()->InverseTransformPoint({screenPoint.x, screenPoint.y, 0});
    const Engine::Rect r = image->DrawRect();
    // An empty rectangle would divide by zero below. The upper edges are excluded, so a fraction
    // of 1 counts as outside.
    if (r.width <= 0 || r.height <= 0) return false;
    out = {(local.x - r.x) / r.width, (local.y - r.y) / r.height};
    return out.x >= 0 && out.x < 1 && out.y >= 0 && out.y < 1;
}

// A slot part can be off while its node is still active, so its image must be enabled too. This
// matches how PickUp hides each kind. Testing `art` first also covers a null node.
bool IsWorn(const LookKeeper::PartParams& part, Engine::GameObject* node, const Engine::Image* art) {
    if (!art || !art->sprite) return false;
    return part.kind == LookKeeper::PartKind::Slot ? art->enabled() && node->activeInHierarchy()
                                                   : node->activeInHierarchy();
}

}  // namespace

bool WornItemPicker::Shows(const Engine::Image* image, Engine::Vector2 screenPoint) {
    Engine::Vector2 f;
    if (!image || !image->sprite || !Fraction(image, screenPoint, f)) return false;
    const Engine::TexturePtr& texture = image->sprite->texture();
    // Without four-channel pixels to read, the whole drawn rectangle counts as visible.
    if (!texture || texture->bitmap().empty() || texture->bitmap().channels != 4) return true;
    // Texture rows run top down, the rectangle's y bottom up.
    const Engine::Rect src = image->sprite->rect();
    const int x = static_cast<int>(src.x + f.x * src.width);
    // For example, a sprite rect at y 20 and 40 high, touched at f.y = 0.75, reads row 20 + 0.25 *
    // 40 = 30.
    const int y = static_cast<int>(src.y + (1 - f.y) * src.height);
    const Engine::Bitmap& bitmap = texture->bitmap();
    if (x < 0 || y < 0 || x >= bitmap.width || y >= bitmap.height) return false;
    return bitmap.at(x, y)[3] > 0;
}

const LookKeeper::PartParams* WornItemPicker::WornPartAt(Engine::Vector2 screenPoint) {
    LookKeeper* keeper = LookKeeper::instance().get();
    if (!keeper) return nullptr;
    // Placed items first, then slot items, each front to back: the one drawn in front is the
    // one taken (placed items change their order as they are put on).
    for (LookKeeper::PartKind kind : {LookKeeper::PartKind::Placed, LookKeeper::PartKind::Slot}) {
        const LookKeeper::PartParams* front = nullptr;
        int frontIndex = -1;
        for (const LookKeeper::PartParams& part : keeper->parts) {
            // Parts without a category are skipped, which also keeps PickUp's index into
            // panelParams from being negative.
            if (part.kind != kind || part.category < 0) continue;
            Engine::GameObject* node = keeper->PartNode(part);
            const Engine::Image* art = node ? node->GetComponent<Engine::Image>() : nullptr;
            if (!IsWorn(part, node, art) || !Shows(art, screenPoint)) continue;
            const int index = node->GetSiblingIndex();
            // The highest sibling index wins; on a tie the later entry in `parts` does.
            if (index >= frontIndex) front = &part, frontIndex = index;
        }
        if (front) return front;
    }
    return nullptr;
}

void WornItemPicker::OnPointerDown(Engine::PointerEventData& eventData) {
    // With an item in hand the press belongs to that item's gesture.
    if (ItemsInPlay::ItemInHand() || picked_) return;
    if (const LookKeeper::PartParams* part = WornPartAt(eventData.position)) PickUp(*part, eventData);
}

void WornItemPicker::PickUp(const LookKeeper::PartParams& part, Engine::PointerEventData& eventData) {
    GamePlayManager* play = GamePlayManager::instance().get();
    LookKeeper* keeper = LookKeeper::instance().get();
    if (!play || !keeper || part.category >= static_cast<int>(play->panelParams.size())) return;
    Engine::GameObject* node = keeper->PartNode(part);
    Engine::Image* art = node->GetComponent<Engine::Image>();
    const int item = keeper->ItemNumberOn(part);
    Engine::GameObject* clone = Engine::Instantiate(play->panelParams[part.category].addingItem, play->gameObject());
    WearableItem* wearable = clone ? clone->GetComponent<WearableItem>() : nullptr;
    // Nothing on the worn part has changed yet, so a failure here only discards the clone.
    if (!wearable || item <= 0) {
        if (clone) Engine::Destroy(clone);
        return;
    }
    wearable->PickUpWorn(item);
    // Held where the finger took it, so it does not jump.
    Engine::Vector2 grip;
    // A touch a quarter across and halfway up gives the pivot (0.25, 0.5).
    if (Fraction(art, eventData.position, grip)) clone->transform()->pivot = grip;
    if (part.kind == LookKeeper::PartKind::Slot)
        art->SetEnabled(false);
    else
        node->SetActive(false);
    if (ItemsInPlay* items = ItemsInPlay::Current()) items->inHand = wearable;
    picked_ = wearable;
    wearable->BeginItemDrag(&eventData);
}

// PickUp has already begun the item's drag at the press.
void WornItemPicker::OnBeginDrag(Engine::PointerEventData&) {}

void WornItemPicker::OnDrag(Engine::PointerEventData& eventData) {
    if (WearableItem* item = picked_.get()) item->ItemDrag(&eventData);
}

void WornItemPicker::OnPointerUp(Engine::PointerEventData& eventData) { LetGo(&eventData); }

void WornItemPicker::OnPointerCancel(Engine::PointerEventData&) { LetGo(nullptr); }

void WornItemPicker::Update() {
    // The release counts even when the engine's pointer-up does not reach us.
    if (picked_ && !Engine::Input::GetMouseButton(0)) LetGo(nullptr);
}

void WornItemPicker::LetGo(Engine::PointerEventData* eventData) {
    WearableItem* item = picked_.get();
    // Cleared before the release, so a pointer-up arriving after Update has let go finds nothing
    // to release twice.
    picked_.reset();
    if (item) item->ReleaseItem(eventData);
}

}  // namespace TuvoCore
