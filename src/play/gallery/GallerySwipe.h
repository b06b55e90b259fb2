#pragma once
#include "engine/base/Event.h"
#include "engine/scene/Component.h"
#include "engine/ui/IBeginDragHandler.h"
#include "engine/ui/IDragHandler.h"
#include "engine/ui/IEndDragHandler.h"

namespace TuvoCore {

// A sideways swipe over the big picture: raised once per gesture with -1 (the finger went
// left) or +1 (it went right) when it travelled far enough, mostly sideways.
class GallerySwipe : public Engine::Component,
                     public Engine::IBeginDragHandler,
                     public Engine::IDragHandler,
                     public Engine::IEndDragHandler {
public:
    float minimumDistance = 80;  // screen pixels
    Engine::Event<int> onSwipe;

    GallerySwipe() { wantsUpdate = false; }
    void OnBeginDrag(Engine::PointerEventData& eventData) override;
    void OnDrag(Engine::PointerEventData&) override {}
    void OnEndDrag(Engine::PointerEventData& eventData) override;

private:
    Engine::Vector2 start_;
};

}  // namespace TuvoCore
