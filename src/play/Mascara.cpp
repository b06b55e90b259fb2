/*
 * Supplies only a tool's Config; at 0.007 per drag step, a transparent layer turns opaque in about
 * 143 steps.
 */
#include "play/Mascara.h"

#include "play/GamePlayManager.h"

Mascara::Mascara()
    : MakeupItem(Config{.areaTag = "Eyelashes",
                        .colorArtPath = GamePlayManager::mascaraItemsPath,
                        .fadeAmountOnDrag = 0.007f,
                        .showsColorOnSecondChild = true,
                        .mirrorsOnLeftHalf = true}) {}
