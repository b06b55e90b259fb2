/*
 * Lets a tap undo the last look change, asking LookKeeper every frame whether the button may be
 * used.
 */
#include "play/stage/UndoButton.h"

#include "engine/scene/GameObject.h"
#include "play/looks/LookKeeper.h"

namespace TuvoCore {

void UndoButton::Start() {
    button_ = GetComponent<Engine::Button>();
    if (!button_) return;
    button_->onClick.Add([] {
        if (LookKeeper* keeper = LookKeeper::instance().get()) keeper->Undo();
    });
    Update();
}

void UndoButton::Update() {
    const LookKeeper* keeper = LookKeeper::instance().get();
    const bool can = keeper && keeper->CanUndo();
    // Only a change is passed on; without a keeper, `can` is false.
    if (button_ && button_->interactable() != can) button_->SetInteractable(can);
}

}  // namespace TuvoCore
