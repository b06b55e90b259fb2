/*
 * Gives each button a reference to itself in Awake, so that a button's click comes back as
 * SelectCharacter with its index.
 */
#include "play/SelectManager.h"

#include "audio/SoundManager.h"
#include "engine/data/PlayerPrefs.h"
#include "play/GamePlayManager.h"
#include "play/SceneMoves.h"
#include "play/SelectButton.h"

SelectManager::SelectManager() { wantsUpdate_ = false; }

void SelectManager::Awake() {
    for (const Engine::Ref<SelectButton>& button : selectButtons_)
        if (SelectButton* b = button.get()) b->SetManager(this);
}

void SelectManager::SelectCharacter(int index) {
    if (TuvoCore::SoundManager* sound = TuvoCore::SoundManager::instance.get()) sound->Play(clickSoundName);
    // Stored before the move starts, so the choice is in place when the next scene loads.
    Engine::PlayerPrefs::SetInt(GamePlayManager::CHARACTER_INDEX_KEY, index);
    SceneMoves::SlideBy(+1);
}

void SelectManager::BackScreen() { SceneMoves::SlideBy(-1); }
