#include "core/ButtonBase.h"

#include "engine/base/Log.h"
#include "engine/scene/GameObject.h"

namespace TuvoCore {

void ButtonBase::Awake() {
    Engine::Button* button = GetComponent<Engine::Button>();
    if (!button) {
        Engine::Log::Warning("ButtonBase: no Button on " + gameObject()->name, gameObject());
        return;
    }
    // A weak handle: a click that arrives after this component went away does nothing.
    Engine::Ref<ButtonBase> self(this);
    clickToken_ = button->onClick.Add([self] {
        if (ButtonBase* b = self.get()) b->OnClick();
    });
    boundButton_ = button;
}

void ButtonBase::OnDestroy() {
    if (Engine::Button* button = boundButton_.get()) button->onClick.Remove(clickToken_);
    boundButton_.reset();
}

}  // namespace TuvoCore
