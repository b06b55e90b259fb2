/*
 * Configures WearableItem for wings: art chosen by item number, worn in the slot tagged "Wings".
 */
#include "play/Wings.h"

#include "play/GamePlayManager.h"

// Shared by all Wings; the base keeps its address, so ForgetWornThumbnails can reset it.
Engine::Ref<ThumbnailItem> Wings::lastUsedThumbnailItem;

Wings::Wings()
    : WearableItem(Config{.variant = Variant::Slot,
                          .artPath = GamePlayManager::wingsItemsPath,
                          .nativeSizeAtSetUp = true,
                          .zoomAtSetUp = ZoomMode::FullBody,
                          .areaTag = "Wings",
                          .placedChildName = nullptr,
                          .nativeSizeInSlot = true,
                          .zoomToOriginalOnRelease = false,
                          .lastUsedThumbnailItem = &lastUsedThumbnailItem}) {}
