#include "play/menus/SelectButton.h"

#include "play/menus/SceneMoves.h"
#include "play/menus/SelectManager.h"

namespace TuvoCore {

void SelectButton::SetManager(SelectManager* value) { manager = value; }

void SelectButton::OnClick() {
    // A tap while a scene change runs is ignored.
    if (SceneMoves::IsLoadingScreen()) return;
    if (SelectManager* select = manager.get()) select->SelectCharacter(characterIndex);
}

}  // namespace TuvoCore
