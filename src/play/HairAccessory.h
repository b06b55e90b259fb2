#pragma once
#include "play/WearableItem.h"

// A hair band or bow worn in the hair accessory slot.
class HairAccessory : public WearableItem {
public:
    HairAccessory();
    static Engine::Ref<ThumbnailItem> lastUsedThumbnailItem;
    // The slot image of the area touched.
    Engine::Ref<Engine::Image>& hairAccessory = slotImage;
};
