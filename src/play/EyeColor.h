#pragma once
#include "play/WearableItem.h"

// An eye colour; the stage closes in on the face while it is carried.
class EyeColor : public WearableItem {
public:
    EyeColor();
    static Engine::Ref<ThumbnailItem> lastUsedThumbnailItem;
    // The slot image of the area touched.
    Engine::Ref<Engine::Image>& eyes = slotImage;
};
