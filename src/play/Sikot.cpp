/*
 * Configures a placed item: it has no area tag, names the child "sikot" and asks for no zoom at
 * set-up.
 */
#include "play/Sikot.h"

#include "play/GamePlayManager.h"

// Shared by all instances through the address in their Config, so it outlasts each single item.
Engine::Ref<ThumbnailItem> Sikot::lastUsedThumbnailItem;

Sikot::Sikot()
    : WearableItem(Config{.variant = Variant::Placed,
                          .artPath = GamePlayManager::sikotItemsPath,
                          .nativeSizeAtSetUp = true,
                          .zoomAtSetUp = std::nullopt,
                          .areaTag = nullptr,
                          .placedChildName = "sikot",
                          .nativeSizeInSlot = true,
                          .zoomToOriginalOnRelease = false,
                          .lastUsedThumbnailItem = &lastUsedThumbnailItem}) {}
