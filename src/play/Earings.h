#pragma once
#include "play/WearableItem.h"

// A pair of earrings.
class Earings : public WearableItem {
public:
    Earings();
    static Engine::Ref<ThumbnailItem> lastUsedThumbnailItem;
    // The slot image of the area touched.
    Engine::Ref<Engine::Image>& earings = slotImage;
};
