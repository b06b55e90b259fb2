#include "play/menus/SelectButton.h"

#include "play/menus/SceneMoves.h"
#include "play/menus/SelectManager.h"

namespace TuvoCore {

void SelectButton::SetManager(SelectManager* manager) { manager_ = manager; }

void SelectButton::OnClick() {
    // A tap while a scene change runs is ignored.
    if (SceneMoves::IsLoadingScreen()) return;
    if (SelectManager* manager = manager_.get()) manager->SelectCharacter(characterIndex_);
}

}  // namespace TuvoCore
