#pragma once
#include "play/WearableItem.h"

// A hat, placed exactly where it is dropped over the character.
class Hat : public WearableItem {
public:
    Hat();
    static Engine::Ref<ThumbnailItem> lastUsedThumbnailItem;
};
