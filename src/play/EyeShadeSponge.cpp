/*
 * Sets up the shared make-up behaviour as a sponge for "EyeShadow".
 */
#include "play/EyeShadeSponge.h"

EyeShadeSponge::EyeShadeSponge()
    : MakeupItem(Config{.kind = Kind::Sponge, .areaTag = "EyeShadow", .fadeAmountOnDrag = 0.007f}) {}
