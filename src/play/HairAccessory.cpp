/*
 * Describes a slot wearable to the shared WearableItem code through one Config: it targets the
 * "HairAccessory" area and zooms to the half body at set-up. Instances share one last-used
 * thumbnail, which the base reaches through the pointer passed here.
 */
#include "play/HairAccessory.h"

#include "play/GamePlayManager.h"

Engine::Ref<ThumbnailItem> HairAccessory::lastUsedThumbnailItem;

HairAccessory::HairAccessory()
    : WearableItem(Config{.variant = Variant::Slot,
                          .artPath = GamePlayManager::hairAccessoriesItemsPath,
                          .nativeSizeAtSetUp = false,
                          .zoomAtSetUp = ZoomMode::HalfBody,
                          .areaTag = "HairAccessory",
                          .placedChildName = nullptr,
                          .nativeSizeInSlot = false,
                          .zoomToOriginalOnRelease = false,
                          .lastUsedThumbnailItem = &lastUsedThumbnailItem}) {}
