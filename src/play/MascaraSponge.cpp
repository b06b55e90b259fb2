#include "play/MascaraSponge.h"

MascaraSponge::MascaraSponge()
    : MakeupItem(Config{.kind = Kind::Sponge,
                        .areaTag = "Eyelashes",
                        .colorArtPath = nullptr,
                        .fadeAmountOnDrag = 0.007f,
                        .rubsWithAnimator = false,
                        .showsColorOnSecondChild = false,
                        .mirrorsOnLeftHalf = false,
                        .stopsSoundOnExit = false}) {}
