#pragma once
#include <array>

#include "engine/base/Ref.h"
#include "play/items/ItemKind.h"

namespace TuvoCore {

class ItemUser;
class ThumbnailItem;

// What the items of one play scene share, held by the scene's GamePlayManager for as long as
// the scene lives: the one item in hand and, for each wearable kind, the thumbnail of the item
// worn now. A record whose object is gone (the item landed, the strip was rebuilt) reads as none.
class ItemsInPlay {
public:
    // The one live in-play item of all thumbnails.
    Engine::Ref<ItemUser> inHand;

    Engine::Ref<ThumbnailItem>& worn(WearKind kind) { return worn_[static_cast<std::size_t>(kind)]; }
    // Start again: no kind remembers a worn thumbnail any more.
    void ForgetWorn();

    // Those of the play scene now shown; none outside it.
    static ItemsInPlay* Current();
    // The item in hand in the play scene now shown, or none.
    static ItemUser* ItemInHand();

private:
    std::array<Engine::Ref<ThumbnailItem>, kWearKindCount> worn_;
};

}  // namespace TuvoCore
