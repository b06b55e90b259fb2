#pragma once
#include "play/WearableItem.h"

// A skirt or trousers.
class DressBottom : public WearableItem {
public:
    DressBottom();
    static Engine::Ref<ThumbnailItem> lastUsedThumbnailItem;
    // The slot image of the area touched.
    Engine::Ref<Engine::Image>& dress = slotImage;
};
