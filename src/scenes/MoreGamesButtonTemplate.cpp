/*
 * Builds the more-games button on a single square node that carries the Button, its Image and the
 * MoreGamesButton component, with the frame as a child over them. Make hands the component its
 * pictures and slide offset and returns the node; what the button does afterwards is up to that
 * component.
 */
#include "scenes/MoreGamesButtonTemplate.h"

#include "engine/assets/Resources.h"
#include "scenes/SceneParts.h"
#include "tables/ArtCatalog.h"
#include "windows/MoreGamesButton.h"

namespace TuvoCore {

namespace MoreGamesButtonTemplate {

namespace {

// The designed frame over the changing picture; it lets touches through to the button.
void AddFrame(Engine::GameObject* root) {
    Engine::Image* frame =
        SceneParts::MakeImage("frame", root, ArtCatalog::Ui::kMoreGamesFrame, {0.5f, 0.5f}, {0, 0}, {kSize, kSize});
    frame->raycastTarget = false;
}

}  // namespace

Engine::GameObject* Make(Engine::GameObject* parent, Engine::Vector2 anchor, Engine::Vector2 position,
                         Engine::Vector2 slideFrom) {
    Engine::Button* button =
        SceneParts::MakeButton(kName, parent, ArtCatalog::Ui::kMoreGamesButton, anchor, position, {kSize, kSize});
    Engine::GameObject* root = button->gameObject();
    // Relies on MakeButton having put an Image on the button's own node; the pointer is used
    // without a null check.
    auto* image = root->GetComponent<Engine::Image>();
    image->preserveAspect = true;
    auto* moreGames = root->AddComponent<TuvoCore::MoreGamesButton>();
    moreGames->type = TuvoCore::MoreGamesButton::Type::Icon;
    moreGames->moreGamesImage = image;
    moreGames->btCloudIcon = Engine::Resources::LoadSprite(ArtCatalog::Ui::kCloudIcon);
    moreGames->btPlayIcon = Engine::Resources::LoadSprite(ArtCatalog::Ui::kPlayIcon);
    moreGames->animateInOffset = slideFrom;
    AddFrame(root);
    return root;
}

}  // namespace MoreGamesButtonTemplate

}  // namespace TuvoCore
