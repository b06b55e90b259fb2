/*
 * Configures WearableItem's hair colour variant for the area tagged "Hair", with a half-body zoom
 * at set-up. It gives no art path of its own, and its instances share one last-used thumbnail
 * through the pointer in the Config.
 */
#include "play/HairColor.h"

#include "play/GamePlayManager.h"

Engine::Ref<ThumbnailItem> HairColor::lastUsedThumbnailItem;

HairColor::HairColor()
    : WearableItem(Config{.variant = Variant::HairColor,
                          .artPath = nullptr,
                          .nativeSizeAtSetUp = false,
                          .zoomAtSetUp = ZoomMode::HalfBody,
                          .areaTag = "Hair",
                          .placedChildName = nullptr,
                          .nativeSizeInSlot = false,
                          .zoomToOriginalOnRelease = false,
                          .lastUsedThumbnailItem = &lastUsedThumbnailItem}) {}
