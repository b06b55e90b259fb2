#pragma once
#include "play/WearableItem.h"

// A necklace.
class Neckless : public WearableItem {
public:
    Neckless();
    static Engine::Ref<ThumbnailItem> lastUsedThumbnailItem;
    // The slot image of the area touched.
    Engine::Ref<Engine::Image>& neckless = slotImage;
};
