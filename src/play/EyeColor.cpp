/*
 * Sets up the shared wearable behaviour for the "Eyes" area, zooming to the face at set-up and
 * back to the original on release.
 */
#include "play/EyeColor.h"

#include "play/GamePlayManager.h"

// Static, so the address given to the base outlives each item.
Engine::Ref<ThumbnailItem> EyeColor::lastUsedThumbnailItem;

EyeColor::EyeColor()
    : WearableItem(Config{.variant = Variant::Slot,
                          .artPath = GamePlayManager::eyeColorItemsPath,
                          .nativeSizeAtSetUp = false,
                          .zoomAtSetUp = ZoomMode::Face,
                          .areaTag = "Eyes",
                          .placedChildName = nullptr,
                          .nativeSizeInSlot = false,
                          .zoomToOriginalOnRelease = true,
                          .lastUsedThumbnailItem = &lastUsedThumbnailItem}) {}
