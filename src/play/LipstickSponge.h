#pragma once
#include "play/MakeupItem.h"

// Wipes the lipstick off.
class LipstickSponge : public MakeupItem {
public:
    LipstickSponge();
    // The face layer of the "Lips" area touched.
    Engine::Ref<Engine::Image>& lipstick = layerImage;
};
