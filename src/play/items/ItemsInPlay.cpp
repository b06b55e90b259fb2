/*
 * Finds the shared item records through the play manager; without a manager both lookups give
 * null, so callers test the result before they use it.
 */
#include "play/items/ItemsInPlay.h"

#include "play/items/ItemUser.h"
#include "play/stage/GamePlayManager.h"
#include "play/strip/ThumbnailItem.h"

namespace TuvoCore {

void ItemsInPlay::ForgetWorn() {
    for (Engine::Ref<ThumbnailItem>& worn : worn_) worn.reset();
}

ItemsInPlay* ItemsInPlay::Current() {
    GamePlayManager* play = GamePlayManager::instance().get();
    return play ? &play->itemsInPlay : nullptr;
}

ItemUser* ItemsInPlay::ItemInHand() {
    ItemsInPlay* items = Current();
    return items ? items->inHand.get() : nullptr;
}

}  // namespace TuvoCore
