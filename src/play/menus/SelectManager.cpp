/*
 * Hands itself to its buttons in Awake, so that a tap comes back to SelectCharacter with that
 * button's index.
 */
#include "play/menus/SelectManager.h"

#include "audio/SoundManager.h"
#include "play/girl/ChosenGirl.h"
#include "play/menus/SceneMoves.h"
#include "play/menus/SelectButton.h"

namespace TuvoCore {

SelectManager::SelectManager() { wantsUpdate = false; }

void SelectManager::Awake() {
    for (const Engine::Ref<SelectButton>& button : selectButtons)
        if (SelectButton* b = button.get()) b->SetManager(this);
}

void SelectManager::SelectCharacter(int index) {
    if (TuvoCore::SoundManager* sound = TuvoCore::SoundManager::instance().get()) sound->Play(clickSoundName);
    // Stored before the move starts, because the play scene looks the choice up through
    // ChosenGirl::Read.
    ChosenGirl::Choose(index);
    SceneMoves::SlideBy(+1);
}

void SelectManager::BackScreen() { SceneMoves::SlideBy(-1); }

}  // namespace TuvoCore
