/*
 * Sets up the shared make-up behaviour for "EyeShadow", with an animated rub and its own colour
 * art.
 */
#include "play/EyeShadeBrush.h"

#include "play/GamePlayManager.h"

EyeShadeBrush::EyeShadeBrush()
    : MakeupItem(Config{.areaTag = "EyeShadow",
                        .colorArtPath = GamePlayManager::eyeShadowItemsPath,
                        .rubsWithAnimator = true,
                        .showsColorOnSecondChild = true}) {}
