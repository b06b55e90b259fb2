#pragma once
#include "play/WearableItem.h"

// A belt or sash.
class Waist : public WearableItem {
public:
    Waist();
    static Engine::Ref<ThumbnailItem> lastUsedThumbnailItem;
    // The slot image of the area touched.
    Engine::Ref<Engine::Image>& waist = slotImage;
};
