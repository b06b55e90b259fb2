#include "play/BlushBrush.h"

#include "play/GamePlayManager.h"

BlushBrush::BlushBrush()
    : MakeupItem(Config{.kind = Kind::Tool,
                        .areaTag = "Cheek",
                        .colorArtPath = GamePlayManager::blushItemsPath,
                        .fadeAmountOnDrag = 0.015f,
                        .rubsWithAnimator = true,
                        .showsColorOnSecondChild = false,
                        .mirrorsOnLeftHalf = false,
                        .stopsSoundOnExit = false}) {}
