/*
 * Sets up MakeupItem for the "Cheek" area, with colour art from blushItemsPath and animator-driven
 * rubbing.
 */
#include "play/BlushBrush.h"

#include "play/GamePlayManager.h"

BlushBrush::BlushBrush()
    : MakeupItem(Config{.areaTag = "Cheek",
                        .colorArtPath = GamePlayManager::blushItemsPath,
                        .rubsWithAnimator = true,
                        .showsColorOnSecondChild = true}) {}
