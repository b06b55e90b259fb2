#include "play/BlushSponge.h"

BlushSponge::BlushSponge()
    : MakeupItem(Config{.kind = Kind::Sponge,
                        .areaTag = "Cheek",
                        .colorArtPath = nullptr,
                        .fadeAmountOnDrag = 0.007f,
                        .rubsWithAnimator = false,
                        .showsColorOnSecondChild = false,
                        .mirrorsOnLeftHalf = false,
                        .stopsSoundOnExit = true}) {}
