/*
 * Configures WearableItem as a placed item shown on the child named "sikot", at native size both
 * at set-up and once worn. It names no area tag and no set-up zoom. The last-used thumbnail is
 * shared by its instances.
 */
#include "play/HairClip.h"

#include "play/GamePlayManager.h"

Engine::Ref<ThumbnailItem> HairClip::lastUsedThumbnailItem;

HairClip::HairClip()
    : WearableItem(Config{.variant = Variant::Placed,
                          .artPath = GamePlayManager::hairClipItemsPath,
                          .nativeSizeAtSetUp = true,
                          .zoomAtSetUp = std::nullopt,
                          .areaTag = nullptr,
                          .placedChildName = "sikot",
                          .nativeSizeInSlot = true,
                          .zoomToOriginalOnRelease = false,
                          .lastUsedThumbnailItem = &lastUsedThumbnailItem}) {}
