/*
 * Turns two button presses into slides of +1 and +4 from the active scene.
 */
#include "play/menus/HomeManager.h"

#include "play/menus/SceneMoves.h"

namespace TuvoCore {

HomeManager::HomeManager() { wantsUpdate = false; }

void HomeManager::PressPlayButton() { SceneMoves::SlideBy(+1); }

void HomeManager::PressPicturesButton() { SceneMoves::SlideBy(+4); }

}  // namespace TuvoCore
