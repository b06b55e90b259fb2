/*
 * Sets up the shared makeup behaviour for the "Lips" area and picks the colour art path from the
 * chosen character whenever asked.
 */
#include "play/Lipstick.h"

#include "play/GamePlayManager.h"

Lipstick::Lipstick()
    : MakeupItem(Config{.areaTag = "Lips",
                        .colorArtPath = GamePlayManager::lipstickSmallItemsPath,
                        .showsColorOnSecondChild = true}) {}

// Girls with fuller lips have art of their own.
std::string Lipstick::ColorArtFormat() const {
    const GamePlayManager* play = GamePlayManager::instance().get();
    // Without a play manager the small-lips path is used, the same one the constructor passes.
    return play && play->chosenCharacterParams().bigLips ? GamePlayManager::lipstickBigItemsPath
                                                         : GamePlayManager::lipstickSmallItemsPath;
}
