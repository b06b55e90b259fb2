#pragma once

namespace TuvoCore {

class ThumbnailItem;

// The tap option for children who cannot drag yet: with it on, a tap on a thumbnail puts its
// item on at once (a placed item at its usual place on the girl, a makeup colour at full
// opacity, the sponge wipes its layer clean). Off by default; the parents switch it under the
// stored preference "tuvocore_tap_puts_item_on" (int, 1 = on).
class TapDresser {
public:
    static bool IsOn();
    // False when the thumbnail's item had nothing to put on (the tap is then a plain click).
    static bool PutOn(ThumbnailItem& thumbnail);
};

}  // namespace TuvoCore
