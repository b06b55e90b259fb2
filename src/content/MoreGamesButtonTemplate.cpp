/*
 * Assembles the more-games button: a picture button from the shared scene parts, with a
 * MoreGamesButton component added to the same object and wired to its image, its two icon sprites
 * and its slide-in offset.
 */
#include "content/MoreGamesButtonTemplate.h"

#include "content/ArtCatalog.h"
#include "content/SceneParts.h"
#include "platform/Resources.h"
#include "server/MoreGamesButton.h"

namespace MoreGamesButtonTemplate {

Engine::GameObject* Make(Engine::GameObject* parent, Engine::Vector2 anchor, Engine::Vector2 position,
                         Engine::Vector2 slideFrom) {
    Engine::Button* button =
        SceneParts::MakeButton(kName, parent, ArtCatalog::Ui::kMoreGamesButton, anchor, position, {kSize, kSize});
    Engine::GameObject* root = button->gameObject();
    auto* image = root->GetComponent<Engine::Image>();
    // The rectangle is a square of kSize, so art of another shape keeps its proportions instead of
    // being stretched.
    image->preserveAspect = true;
    auto* moreGames = root->AddComponent<TuvoCore::MoreGamesButton>();
    moreGames->type = TuvoCore::MoreGamesButton::Type::Icon;
    // The component gets the very image the button already shows, so both work on one picture.
    moreGames->moreGamesImage = image;
    moreGames->btCloudIcon = Engine::Resources::LoadSprite(ArtCatalog::Ui::kCloudIcon);
    moreGames->btPlayIcon = Engine::Resources::LoadSprite(ArtCatalog::Ui::kPlayIcon);
    moreGames->animateInOffset = slideFrom;
    return root;
}

}  // namespace MoreGamesButtonTemplate
