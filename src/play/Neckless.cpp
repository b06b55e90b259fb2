/*
 * Configures a slot item that differs from Necklace only in its art path and its own last-used
 * reference.
 */
#include "play/Neckless.h"

#include "play/GamePlayManager.h"

// Static, so each instance passes the same address to its Config and the value outlives any single
// item.
Engine::Ref<ThumbnailItem> Neckless::lastUsedThumbnailItem;

Neckless::Neckless()
    : WearableItem(Config{.variant = Variant::Slot,
                          .artPath = GamePlayManager::necklessesItemsPath,
                          .nativeSizeAtSetUp = true,
                          .zoomAtSetUp = ZoomMode::HalfBody,
                          .areaTag = "Neckless",
                          .placedChildName = nullptr,
                          .nativeSizeInSlot = true,
                          .zoomToOriginalOnRelease = false,
                          .lastUsedThumbnailItem = &lastUsedThumbnailItem}) {}
