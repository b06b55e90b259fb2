#include "play/EyeShadeSponge.h"

EyeShadeSponge::EyeShadeSponge()
    : MakeupItem(Config{.kind = Kind::Sponge,
                        .areaTag = "EyeShadow",
                        .colorArtPath = nullptr,
                        .fadeAmountOnDrag = 0.007f,
                        .rubsWithAnimator = false,
                        .showsColorOnSecondChild = false,
                        .mirrorsOnLeftHalf = false,
                        .stopsSoundOnExit = false}) {}
