#pragma once
#include "play/WearableItem.h"

// A hair clip, placed wherever it is released, even off the character.
class Sikot : public WearableItem {
public:
    Sikot();
    static Engine::Ref<ThumbnailItem> lastUsedThumbnailItem;
};
