#pragma once
#include "engine/base/Ref.h"
#include "engine/scene/Component.h"
#include "engine/ui/IBeginDragHandler.h"
#include "engine/ui/IDragHandler.h"
#include "engine/ui/IEndDragHandler.h"
#include "engine/ui/ScrollRect.h"

namespace TuvoCore {

class StickerPiece;
class StudioManager;

// A sticker on the strip. Pulled out across the strip it becomes a sticker on the photo under
// the finger; slid along the strip it scrolls the strip.
class StickerSource : public Engine::Component,
                      public Engine::IBeginDragHandler,
                      public Engine::IDragHandler,
                      public Engine::IEndDragHandler {
public:
    int kind = 1;
    bool stripIsColumn = false;
    Engine::Ref<StudioManager> studio;
    Engine::Ref<Engine::ScrollRect> scroll;

    StickerSource() { wantsUpdate = false; }
    void OnBeginDrag(Engine::PointerEventData& eventData) override;
    void OnDrag(Engine::PointerEventData& eventData) override;
    void OnEndDrag(Engine::PointerEventData& eventData) override;

private:
    Engine::Ref<StickerPiece> pulled_;
    bool scrolling_ = false;
};

}  // namespace TuvoCore
