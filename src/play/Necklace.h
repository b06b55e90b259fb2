#pragma once
#include "play/WearableItem.h"

// A necklace.
class Necklace : public WearableItem {
public:
    Necklace();
    static Engine::Ref<ThumbnailItem> lastUsedThumbnailItem;
    // The slot image of the area touched.
    Engine::Ref<Engine::Image>& necklace = slotImage;
};
