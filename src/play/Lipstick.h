#pragma once
#include "play/MakeupItem.h"

// Colours the lips; big lips art for the girls who have them.
class Lipstick : public MakeupItem {
public:
    Lipstick();
    // The face layer of the "Lips" area touched.
    Engine::Ref<Engine::Image>& lipstick = layerImage;

protected:
    std::string ColorArtFormat() const override;
};
