#pragma once
#include "platform/Button.h"
#include "platform/Component.h"
#include "platform/Event.h"
#include "platform/Ref.h"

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
