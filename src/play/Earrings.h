#pragma once
#include "play/WearableItem.h"

// A pair of earrings.
class Earrings : public WearableItem {
public:
    Earrings();
    static Engine::Ref<ThumbnailItem> lastUsedThumbnailItem;
    // The slot image of the area touched.
    Engine::Ref<Engine::Image>& earrings = slotImage;
};
