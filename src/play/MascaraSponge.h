#pragma once
#include "play/MakeupItem.h"

// Wipes the mascara off.
class MascaraSponge : public MakeupItem {
public:
    MascaraSponge();
    // The face layer of the "Eyelashes" area touched.
    Engine::Ref<Engine::Image>& eyelashes = layerImage;
};
