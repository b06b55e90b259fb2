#pragma once
#include "platform/Component.h"
#include "platform/IBeginDragHandler.h"
#include "platform/IDragHandler.h"
#include "platform/IPointerCancelHandler.h"
#include "platform/IPointerDownHandler.h"
#include "platform/IPointerUpHandler.h"
#include "platform/Ref.h"
#include "platform/ScrollRect.h"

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
