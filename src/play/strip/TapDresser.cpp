#include "play/strip/TapDresser.h"

#include "core/ParentsSettings.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Prefab.h"
#include "play/items/MakeupItem.h"
#include "play/items/WearableItem.h"
#include "play/looks/LookKeeper.h"
#include "play/stage/GamePlayManager.h"
#include "play/strip/ThumbnailItem.h"

namespace TuvoCore {

namespace {

// A placed item goes where the scene lays its art out; a slot item glides in from the strip.
void Place(Engine::GameObject* probe, WearableItem& item, ThumbnailItem& thumbnail) {
    const Engine::Vector3 atThumbnail = thumbnail.transform()->position();
    probe->transform()->SetPosition(atThumbnail);
    LookKeeper* keeper = LookKeeper::instance().get();
    GamePlayManager* play = GamePlayManager::instance().get();
    const char* part = item.config().placedChildName;
    if (item.config().variant != WearableItem::Variant::Placed || !keeper || !play || !play->character || !part) return;
    Engine::Vector3 local;
    Engine::Vector2 pivot;
    if (!keeper->UsualPlace(part, local, pivot)) return;
    probe->transform()->pivot = pivot;
    probe->transform()->SetPosition(play->character->transform()->TransformPoint(local));
}

bool PutOnProbe(Engine::GameObject* probe, ThumbnailItem& thumbnail) {
    ItemUser* item = probe ? probe->GetComponent<ItemUser>() : nullptr;
    if (!item) return false;
    item->thumbnailItem = &thumbnail;
    if (auto* makeup = dynamic_cast<MakeupItem*>(item)) return makeup->PutOnAtOnce();
    auto* wearable = dynamic_cast<WearableItem*>(item);
    if (!wearable) return false;
    Place(probe, *wearable, thumbnail);
    if (!wearable->PutOnAtOnce()) return false;
    // Worn now: its thumbnail leaves the strip, as after a drag onto her.
    if (Engine::Image* image = thumbnail.image()) image->SetEnabled(false);
    return true;
}

}  // namespace

bool TapDresser::IsOn() { return TuvoCore::ParentsSettings::TapPutsItemOn(); }

bool TapDresser::PutOn(ThumbnailItem& thumbnail) {
    GamePlayManager* play = GamePlayManager::instance().get();
    if (!play || !thumbnail.ItemUserTemplate()) return false;
    // The item is made under an inactive holder: it lends its art and rules, but never wakes
    // up, zooms the stage or follows a finger.
    Engine::GameObject* holder = Engine::GameObject::Create("TapProbe", play->gameObject());
    holder->SetActive(false);
    const bool done = PutOnProbe(Engine::Instantiate(thumbnail.ItemUserTemplate(), holder), thumbnail);
    Engine::Destroy(holder);
    return done;
}

}  // namespace TuvoCore
