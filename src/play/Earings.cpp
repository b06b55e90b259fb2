/*
 * Sets up the shared wearable behaviour for the "Earings" area, with a half-body zoom and without
 * native sizing, and has the item held as a thumbnail.
 */
#include "play/Earings.h"

#include "play/GamePlayManager.h"

// One reference for all instances, separate from the one in Earrings.
Engine::Ref<ThumbnailItem> Earings::lastUsedThumbnailItem;

Earings::Earings()
    : WearableItem(Config{.variant = Variant::Slot,
                          .artPath = GamePlayManager::earingsItemsPath,
                          .nativeSizeAtSetUp = false,
                          .zoomAtSetUp = ZoomMode::HalfBody,
                          .areaTag = "Earings",
                          .placedChildName = nullptr,
                          .nativeSizeInSlot = false,
                          .zoomToOriginalOnRelease = false,
                          .heldAsThumbnail = true,
                          .lastUsedThumbnailItem = &lastUsedThumbnailItem}) {}
