#pragma once
#include "engine/base/Ref.h"
#include "engine/scene/Component.h"
#include "engine/ui/IBeginDragHandler.h"
#include "engine/ui/IDragHandler.h"
#include "engine/ui/IPointerCancelHandler.h"
#include "engine/ui/IPointerDownHandler.h"
#include "engine/ui/IPointerUpHandler.h"
#include "engine/ui/ScrollRect.h"

namespace TuvoCore {

class ThumbnailItem;

// Tells the strip's two one-finger gestures apart: a sideways first movement scrolls the strip,
// an upward pull (within 45 degrees of vertical) takes the thumbnail under the finger out.
// Sits on the strip's scroll view object and routes the gesture to that thumbnail.
class ContentTouchManager : public Engine::Component,
                            public Engine::IPointerDownHandler,
                            public Engine::IBeginDragHandler,
                            public Engine::IDragHandler,
                            public Engine::IPointerUpHandler,
                            public Engine::IPointerCancelHandler {
public:
    bool canDrag = true;
    Engine::Ref<ThumbnailItem> touchThumbnail;
    Engine::Ref<Engine::ScrollRect> scrollView;
    bool isPointerDown = false;

    void OnEnable() override;
    void Update() override;
    void OnPointerDown(Engine::PointerEventData& eventData) override;
    void OnBeginDrag(Engine::PointerEventData& eventData) override;
    void OnDrag(Engine::PointerEventData& eventData) override;
    void OnPointerUp(Engine::PointerEventData& eventData) override;
    void OnPointerCancel(Engine::PointerEventData& eventData) override;

private:
    void PointerUp(Engine::PointerEventData* eventData);
    void SetScrolling(bool enabled);
};

}  // namespace TuvoCore
