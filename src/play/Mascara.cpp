#include "play/Mascara.h"

#include "play/GamePlayManager.h"

Mascara::Mascara()
    : MakeupItem(Config{.kind = Kind::Tool,
                        .areaTag = "Eyelashes",
                        .colorArtPath = GamePlayManager::mascaraItemsPath,
                        .fadeAmountOnDrag = 0.007f,
                        .rubsWithAnimator = false,
                        .showsColorOnSecondChild = true,
                        .mirrorsOnLeftHalf = true,
                        .stopsSoundOnExit = false}) {}
