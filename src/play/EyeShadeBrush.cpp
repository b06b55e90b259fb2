#include "play/EyeShadeBrush.h"

#include "play/GamePlayManager.h"

EyeShadeBrush::EyeShadeBrush()
    : MakeupItem(Config{.kind = Kind::Tool,
                        .areaTag = "EyeShadow",
                        .colorArtPath = GamePlayManager::eyeShadowItemsPath,
                        .fadeAmountOnDrag = 0.015f,
                        .rubsWithAnimator = true,
                        .showsColorOnSecondChild = false,
                        .mirrorsOnLeftHalf = false,
                        .stopsSoundOnExit = false}) {}
