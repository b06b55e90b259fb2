/*
 * Configures WearableItem as a placed item that needs the "DropArea" tag and shows on the child
 * named "hat". It keeps native size at set-up and when worn, and its instances share one last-used
 * thumbnail.
 */
#include "play/Hat.h"

#include "play/GamePlayManager.h"

Engine::Ref<ThumbnailItem> Hat::lastUsedThumbnailItem;

Hat::Hat()
    : WearableItem(Config{.variant = Variant::Placed,
                          .artPath = GamePlayManager::hatsItemsPath,
                          .nativeSizeAtSetUp = true,
                          .zoomAtSetUp = ZoomMode::HalfBody,
                          .areaTag = "DropArea",
                          .placedChildName = "hat",
                          .nativeSizeInSlot = true,
                          .zoomToOriginalOnRelease = false,
                          .lastUsedThumbnailItem = &lastUsedThumbnailItem}) {}
