#pragma once
#include "play/items/WearableItem.h"

namespace TuvoCore {

// A top; sleeves that cover the forearms switch the hands to the hands-only art.
class DressTop : public WearableItem {
public:
    DressTop();

    // Tops whose sleeves cover the forearms.
    static bool CoversForearms(int itemNumber);
    // The hands for top `itemNumber` (0 = no top: the bare-arm hands); the sprite changes only
    // when the kind of hands changes.
    static void ShowHandsFor(int itemNumber);

protected:
    void OnWorn() override;
    void OnTakenOff() override;
};

}  // namespace TuvoCore
