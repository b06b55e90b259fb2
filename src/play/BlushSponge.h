#pragma once
#include "play/MakeupItem.h"

// Wipes the blush off the cheeks; its sound ends when it leaves them.
class BlushSponge : public MakeupItem {
public:
    BlushSponge();
    // The face layer of the "Cheek" area touched.
    Engine::Ref<Engine::Image>& cheekBlush = layerImage;
};
