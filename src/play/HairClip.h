#pragma once
#include "play/WearableItem.h"

// A hair clip, placed wherever it is released, even off the character.
class HairClip : public WearableItem {
public:
    HairClip();
    static Engine::Ref<ThumbnailItem> lastUsedThumbnailItem;
};
