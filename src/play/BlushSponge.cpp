/*
 * Sets up MakeupItem as a sponge for the "Cheek" area.
 */
#include "play/BlushSponge.h"

BlushSponge::BlushSponge()
    : MakeupItem(
          Config{.kind = Kind::Sponge, .areaTag = "Cheek", .fadeAmountOnDrag = 0.007f, .stopsSoundOnExit = true}) {}
