#pragma once
#include "engine/scene/Component.h"
#include "engine/ui/ISubmitHandler.h"

namespace TuvoCore {

// Enter on the girl (the focus ring) presses at her middle and holds: what she wears there is
// picked up as under a finger, the arrows move it, and the next Enter lets it go (away from her,
// it comes off).
class GirlFocus : public Engine::Component, public Engine::ISubmitHandler {
public:
    GirlFocus() { wantsUpdate = false; }
    void OnSubmit() override;
};

}  // namespace TuvoCore
