#pragma once
#include "play/MakeupItem.h"

// Darkens the eyelashes; faces the other way on the left half of the screen.
class Mascara : public MakeupItem {
public:
    Mascara();
    // The face layer of the "Eyelashes" area touched.
    Engine::Ref<Engine::Image>& eyelashes = layerImage;
};
