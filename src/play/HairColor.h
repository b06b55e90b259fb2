#pragma once
#include "play/WearableItem.h"

// A hair colour: the hair touched gets this colour as drawn for the current girl.
class HairColor : public WearableItem {
public:
    HairColor();
    static Engine::Ref<ThumbnailItem> lastUsedThumbnailItem;
    // The slot image of the area touched.
    Engine::Ref<Engine::Image>& hair = slotImage;
};
