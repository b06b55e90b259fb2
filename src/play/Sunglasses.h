#pragma once
#include "play/WearableItem.h"

// Sunglasses, placed exactly where they are dropped over the character.
class Sunglasses : public WearableItem {
public:
    Sunglasses();
    static Engine::Ref<ThumbnailItem> lastUsedThumbnailItem;
};
