/*
 * Configures a slot item for the area tagged "Neckless", the same tag and settings as Neckless but
 * with different art.
 */
#include "play/Necklace.h"

#include "play/GamePlayManager.h"

// One reference for the whole class; each instance's Config receives its address, separate from
// that of Neckless.
Engine::Ref<ThumbnailItem> Necklace::lastUsedThumbnailItem;

Necklace::Necklace()
    : WearableItem(Config{.variant = Variant::Slot,
                          .artPath = GamePlayManager::necklacesItemsPath,
                          .nativeSizeAtSetUp = true,
                          .zoomAtSetUp = ZoomMode::HalfBody,
                          .areaTag = "Neckless",
                          .placedChildName = nullptr,
                          .nativeSizeInSlot = true,
                          .zoomToOriginalOnRelease = false,
                          .lastUsedThumbnailItem = &lastUsedThumbnailItem}) {}
