#pragma once
#include "play/MakeupItem.h"

// Rubs blush onto the cheeks.
class BlushBrush : public MakeupItem {
public:
    BlushBrush();
    // The face layer of the "Cheek" area touched.
    Engine::Ref<Engine::Image>& cheekBlush = layerImage;
    using MakeupItem::animator;
    using MakeupItem::CheckStopMove;
    using MakeupItem::lastDragPos;
};
