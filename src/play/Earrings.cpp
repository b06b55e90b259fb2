/*
 * Sets up the shared wearable behaviour with the same settings as Earings, apart from the art path
 * and the last-used item.
 */
#include "play/Earrings.h"

#include "play/GamePlayManager.h"

Engine::Ref<ThumbnailItem> Earrings::lastUsedThumbnailItem;

// The area tag is spelled "Earings" here too, so both classes name the same area.
Earrings::Earrings()
    : WearableItem(Config{.variant = Variant::Slot,
                          .artPath = GamePlayManager::earringsItemsPath,
                          .nativeSizeAtSetUp = false,
                          .zoomAtSetUp = ZoomMode::HalfBody,
                          .areaTag = "Earings",
                          .placedChildName = nullptr,
                          .nativeSizeInSlot = false,
                          .zoomToOriginalOnRelease = false,
                          .heldAsThumbnail = true,
                          .lastUsedThumbnailItem = &lastUsedThumbnailItem}) {}
