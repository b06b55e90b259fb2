#pragma once
#include "engine/base/Math.h"
#include "engine/base/Ref.h"
#include "engine/scene/Component.h"
#include "engine/ui/IBeginDragHandler.h"
#include "engine/ui/IDragHandler.h"
#include "engine/ui/IEndDragHandler.h"

namespace TuvoCore {

class StickerPiece;

// The round handle at a sticker's corner: dragged round the sticker's middle it turns it,
// dragged away from it or towards it it grows or shrinks it (a mouse has no second finger).
class StickerHandle : public Engine::Component,
                      public Engine::IBeginDragHandler,
                      public Engine::IDragHandler,
                      public Engine::IEndDragHandler {
public:
    Engine::Ref<StickerPiece> sticker;

    StickerHandle() { wantsUpdate = false; }
    void OnBeginDrag(Engine::PointerEventData& eventData) override;
    void OnDrag(Engine::PointerEventData& eventData) override;
    void OnEndDrag(Engine::PointerEventData& eventData) override;

private:
    Engine::Vector2 start_;
};

}  // namespace TuvoCore
