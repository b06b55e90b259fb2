/*
 * Configures WearableItem so that a release over a Waist area fills that area's slot image.
 */
#include "play/Waist.h"

#include "play/GamePlayManager.h"

// Static because it must outlast each item object to return a replaced thumbnail to the strip.
Engine::Ref<ThumbnailItem> Waist::lastUsedThumbnailItem;

Waist::Waist()
    : WearableItem(Config{.variant = Variant::Slot,
                          .artPath = GamePlayManager::waistItemsPath,
                          .nativeSizeAtSetUp = true,
                          .zoomAtSetUp = ZoomMode::FullBody,
                          .areaTag = "Waist",
                          .placedChildName = nullptr,
                          .nativeSizeInSlot = true,
                          .zoomToOriginalOnRelease = false,
                          .lastUsedThumbnailItem = &lastUsedThumbnailItem}) {}
