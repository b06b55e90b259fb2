#include "play/SelectButton.h"

#include "play/SceneMoves.h"
#include "play/SelectManager.h"

void SelectButton::SetManager(SelectManager* manager) { manager_ = manager; }

void SelectButton::OnClick() {
    // A tap while a scene change runs is ignored.
    if (SceneMoves::IsLoadingScreen()) return;
    if (SelectManager* manager = manager_.get()) manager->SelectCharacter(characterIndex_);
}
