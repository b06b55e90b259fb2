#pragma once
#include "play/MakeupItem.h"

// Wipes the eye shadow off.
class EyeShadeSponge : public MakeupItem {
public:
    EyeShadeSponge();
    // The face layer of the "EyeShadow" area touched.
    Engine::Ref<Engine::Image>& eyeShadow = layerImage;
};
