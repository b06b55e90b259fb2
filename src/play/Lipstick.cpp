#include "play/Lipstick.h"

#include "engine/data/PlayerPrefs.h"
#include "play/GamePlayManager.h"

Lipstick::Lipstick()
    : MakeupItem(Config{.areaTag = "Lips",
                        .colorArtPath = GamePlayManager::lipstickSmallItemsPath,
                        .showsColorOnSecondChild = true}) {}

// Girls 5 and 6 have fuller lips with art of their own; without a stored girl the small set is used.
std::string Lipstick::ColorArtFormat() const {
    const int character = Engine::PlayerPrefs::GetInt("character index", 0);
    return character == 5 || character == 6 ? GamePlayManager::lipstickBigItemsPath
                                            : GamePlayManager::lipstickSmallItemsPath;
}
