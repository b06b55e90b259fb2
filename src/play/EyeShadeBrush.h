#pragma once
#include "play/MakeupItem.h"

// Rubs eye shadow above the eyes.
class EyeShadeBrush : public MakeupItem {
public:
    EyeShadeBrush();
    // The face layer of the "EyeShadow" area touched.
    Engine::Ref<Engine::Image>& eyeShadow = layerImage;
    using MakeupItem::animator;
    using MakeupItem::CheckStopMove;
    using MakeupItem::lastDragPos;
};
