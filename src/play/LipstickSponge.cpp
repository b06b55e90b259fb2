/*
 * Sets up the shared makeup behaviour as a sponge for "Lips".
 */
#include "play/LipstickSponge.h"

LipstickSponge::LipstickSponge()
    : MakeupItem(Config{.kind = Kind::Sponge, .areaTag = "Lips", .fadeAmountOnDrag = 0.007f}) {}
