#include "play/menus/SelectButton.h"

#include "play/menus/SceneMoves.h"
#include "play/menus/SelectManager.h"

void SelectButton::SetManager(SelectManager* manager) { manager_ = manager; }

void SelectButton::OnClick() {
    // A tap while a scene change runs is ignored.
    if (SceneMoves::IsLoadingScreen()) return;
    if (SelectManager* manager = manager_.get()) manager->SelectCharacter(characterIndex_);
}
