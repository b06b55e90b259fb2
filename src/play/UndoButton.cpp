/*
 * Sends taps to the current LookKeeper's Undo and keeps the button greyed out while there is
 * nothing to undo.
 */
#include "play/UndoButton.h"

#include "engine/core/GameObject.h"
#include "play/LookKeeper.h"

void UndoButton::Start() {
    button_ = GetComponent<Engine::Button>();
    if (!button_) return;
    button_->onClick.Add([] {
        if (LookKeeper* keeper = LookKeeper::instance().get()) keeper->Undo();
    });
    // Sets the right state at once, before the first frame's Update.
    Update();
}

void UndoButton::Update() {
    const LookKeeper* keeper = LookKeeper::instance().get();
    const bool can = keeper && keeper->CanUndo();
    if (button_ && button_->interactable() != can) button_->SetInteractable(can);
}
