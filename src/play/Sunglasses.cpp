/*
 * Configures WearableItem so that a release over a DropArea moves the character's "sunglasses"
 * child to the drop point.
 */
#include "play/Sunglasses.h"

#include "play/GamePlayManager.h"

// Shared by all instances, so putting on another pair can return the previous pair's thumbnail.
Engine::Ref<ThumbnailItem> Sunglasses::lastUsedThumbnailItem;

Sunglasses::Sunglasses()
    : WearableItem(Config{.variant = Variant::Placed,
                          .artPath = GamePlayManager::sunglassesItemsPath,
                          .nativeSizeAtSetUp = true,
                          .zoomAtSetUp = ZoomMode::HalfBody,
                          .areaTag = "DropArea",
                          .placedChildName = "sunglasses",
                          .nativeSizeInSlot = true,
                          .zoomToOriginalOnRelease = false,
                          .lastUsedThumbnailItem = &lastUsedThumbnailItem}) {}
