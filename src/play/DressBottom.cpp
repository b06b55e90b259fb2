/*
 * Sets up the shared wearable behaviour for the "DressBottom" area, with native-size art and a
 * full-body zoom.
 */
#include "play/DressBottom.h"

#include "play/GamePlayManager.h"

// Shared by the whole class: every instance hands the base this same address.
Engine::Ref<ThumbnailItem> DressBottom::lastUsedThumbnailItem;

DressBottom::DressBottom()
    : WearableItem(Config{.variant = Variant::Slot,
                          .artPath = GamePlayManager::dressesBottomItemsPath,
                          .nativeSizeAtSetUp = true,
                          .zoomAtSetUp = ZoomMode::FullBody,
                          .areaTag = "DressBottom",
                          .placedChildName = nullptr,
                          .nativeSizeInSlot = true,
                          .zoomToOriginalOnRelease = false,
                          .lastUsedThumbnailItem = &lastUsedThumbnailItem}) {}
