#pragma once
#include "play/WearableItem.h"

// A pair of wings behind the body.
class Wings : public WearableItem {
public:
    Wings();
    static Engine::Ref<ThumbnailItem> lastUsedThumbnailItem;
    // The slot image of the area touched.
    Engine::Ref<Engine::Image>& wings = slotImage;
};
