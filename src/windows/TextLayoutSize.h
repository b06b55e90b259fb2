#pragma once
#include "engine/scene/Component.h"
#include "engine/ui/ILayoutElement.h"

namespace TuvoCore {

// Tells layout groups the height that the text on the same object needs at its current width,
// so a long document grows its scroll content. The engine's text element gives no layout
// sizes of its own.
class TextLayoutSize : public Engine::Component, public Engine::ILayoutElement {
public:
    float preferredHeight() const override;
    float minHeight() const override { return preferredHeight(); }
};

}  // namespace TuvoCore
