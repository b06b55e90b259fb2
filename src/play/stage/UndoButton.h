#pragma once
#include "engine/base/Ref.h"
#include "engine/scene/Component.h"
#include "engine/ui/Button.h"

namespace TuvoCore {

// The curved arrow on the play screen: a tap takes the girl's last change back. Dimmed while
// there is nothing to take back or an item is in the hand.
class UndoButton : public Engine::Component {
public:
    void Start() override;
    void Update() override;

private:
    Engine::Ref<Engine::Button> button_;
};

}  // namespace TuvoCore
