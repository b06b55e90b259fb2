#pragma once
#include "play/WearableItem.h"

// A top; sleeves that cover the forearms switch the hands to the hands-only art.
class DressTop : public WearableItem {
public:
    DressTop();
    static Engine::Ref<ThumbnailItem> lastUsedThumbnailItem;
    // The slot image of the area touched.
    Engine::Ref<Engine::Image>& dress = slotImage;

    // Tops whose sleeves cover the forearms.
    static bool CoversForearms(int itemNumber);

protected:
    void OnWorn() override;
};
