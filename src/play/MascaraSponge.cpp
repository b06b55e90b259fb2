/*
 * Configures a sponge that clears an opaque layer in about 143 drag steps.
 */
#include "play/MascaraSponge.h"

MascaraSponge::MascaraSponge()
    : MakeupItem(Config{.kind = Kind::Sponge, .areaTag = "Eyelashes", .fadeAmountOnDrag = 0.007f}) {}
