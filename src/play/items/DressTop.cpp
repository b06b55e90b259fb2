/*
 * Matches the hands to the top: wearing passes the item number and taking off passes 0 to
 * ShowHandsFor, which keeps its state in the play manager's lastHands.
 */
#include "play/items/DressTop.h"

#include "engine/assets/Resources.h"
#include "play/stage/GamePlayManager.h"
#include "tables/ArtCatalog.h"

namespace TuvoCore {

DressTop::DressTop() : WearableItem(WearKind::Top) {}

bool DressTop::CoversForearms(int itemNumber) {
    const auto in = [itemNumber](int first, int last) { return itemNumber >= first && itemNumber <= last; };
    // Both ends of each range count: 15 covers the forearms, 16 does not.
    return in(5, 15) || in(28, 31) || in(44, 47) || in(60, 63);
}

void DressTop::OnWorn() { ShowHandsFor(ItemNumber()); }

void DressTop::OnTakenOff() { ShowHandsFor(0); }

void DressTop::ShowHandsFor(int itemNumber) {
    auto* play = GamePlayManager::instance().get();
    if (!play) return;
    const int character = play->characterIndex();
    const bool handsOnly = itemNumber > 0 && CoversForearms(itemNumber);
    // The value lastHands must hold for a switch to be due: 2 stands for the bare-arm art, 0 for
    // hands-only. Top 7 acts only on 2, then stores 0.
    const int current = handsOnly ? 2 : 0;
    if (play->lastHands != current) return;
    play->lastHands = handsOnly ? 0 : 2;
    const std::string format = std::string(ArtCatalog::kCharacterHandsPath) + (handsOnly ? "" : "2");
    if (auto* hands = play->characterHandsImage.get())
        hands->sprite = Engine::Resources::Load<Engine::Sprite>(GamePlayManager::FormatPath(format, character));
}

}  // namespace TuvoCore
