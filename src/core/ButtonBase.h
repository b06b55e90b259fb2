#pragma once
#include "engine/base/Event.h"
#include "engine/base/Ref.h"
#include "engine/scene/Component.h"
#include "engine/ui/Button.h"

namespace TuvoCore {

// Base of the framework's buttons: binds the click of the UI button on the same object to
// the subclass's OnClick.
class ButtonBase : public Engine::Component {
public:
    // Subclasses that override the creation step call this one.
    void Awake() override;
    void OnDestroy() override;
    virtual void OnClick() = 0;

private:
    Engine::Ref<Engine::Button> boundButton_;
    Engine::EventToken clickToken_ = 0;
};

}  // namespace TuvoCore
