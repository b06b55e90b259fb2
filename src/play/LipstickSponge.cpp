#include "play/LipstickSponge.h"

LipstickSponge::LipstickSponge()
    : MakeupItem(Config{.kind = Kind::Sponge,
                        .areaTag = "Lips",
                        .colorArtPath = nullptr,
                        .fadeAmountOnDrag = 0.007f,
                        .rubsWithAnimator = false,
                        .showsColorOnSecondChild = false,
                        .mirrorsOnLeftHalf = false,
                        .stopsSoundOnExit = false}) {}
