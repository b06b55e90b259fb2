/*
 * Turns the art catalogue into the data the play screen runs on: one parameter row per category,
 * one per character, and the prefabs for thumbnails and items. The category loop index links these
 * parts, since it picks the catalogue entry and is also passed to the item templates. The tables
 * are built afresh and returned by value on each call.
 */
#include "content/PlayContent.h"

#include <string>

#include "content/ArtCatalog.h"
#include "content/ItemTemplates.h"
#include "platform/Animator.h"
#include "platform/Image.h"
#include "play/ThumbnailItem.h"

namespace PlayContent {

namespace {

void AddThumbnailAnimations(Engine::Animator* animator) {
    animator->AddState("idle", Engine::AnimationClip::Still());
    animator->AddState("appear", Engine::AnimationClip::Pop(), "idle");
    animator->AddState("click", Engine::AnimationClip::Bounce(), "idle");
    animator->SetDefaultState("idle");
    // Both triggers start from any state, so a tap can play the click bounce even while the
    // thumbnail is still popping in.
    animator->AddTriggerTransition(Engine::Animator::kAnyState, "appear", "appear");
    animator->AddTriggerTransition(Engine::Animator::kAnyState, "click", "click");
}

}  // namespace

// Rows are pushed in catalogue order, so row i describes category i; code that looks rows up by
// category index depends on this order.
std::vector<GamePlayManager::PanelParams> MakePanelParams() {
    std::vector<GamePlayManager::PanelParams> table;
    for (int i = 0; i < ArtCatalog::kCategoryCount; ++i) {
        const ArtCatalog::CategoryInfo& info = ArtCatalog::kCategories[i];
        GamePlayManager::PanelParams p;
        p.spaceingX = ArtCatalog::kSuggestedThumbSpacing;
        p.thumbsAtlasPath = info.thumbsAtlasPath;
        p.thumbsNamesPrefix = info.thumbsNamesPrefix;
        p.haveSponge = info.haveSponge;
        p.addingItem = AddingItemTemplate(i);
        // A category without a sponge keeps the default-constructed eraserItem, so haveSponge
        // should be checked before that prefab is used.
        if (info.haveSponge) p.eraserItem = EraserItemTemplate(i);
        p.itemScale = 1.f;
        table.push_back(std::move(p));
    }
    return table;
}

// Row order follows kCharacters, so a character's position there is also its index in this table.
std::vector<GamePlayManager::CharacterParams> MakeCharacterParams() {
    std::vector<GamePlayManager::CharacterParams> table;
    for (const ArtCatalog::CharacterInfo& info : ArtCatalog::kCharacters) {
        GamePlayManager::CharacterParams p;
        p.defaultHair = info.defaultHair;
        p.hairOffset = {info.hairOffset.x, info.hairOffset.y};
        p.lipsOffset = {info.lipsOffset.x, info.lipsOffset.y};
        table.push_back(p);
    }
    return table;
}

// The lambda holds the recipe and runs with the parent it is given, so each run creates a separate
// thumbnail with its own image, animator and item.
Engine::Prefab ThumbnailTemplate() {
    return Engine::Prefab("Thumbnail", [](Engine::GameObject* parent) {
        auto* thumb = Engine::GameObject::Create("Thumbnail", parent);
        // Anchored at the content's left edge, so anchored x counts along the strip.
        thumb->transform()->Place({0, 0.5f}, {0.5f, 0.5f}, kFirstThumbPosition,
                                  {ArtCatalog::kThumbSize, ArtCatalog::kThumbSize});
        thumb->AddComponent<Engine::Image>();
        AddThumbnailAnimations(thumb->AddComponent<Engine::Animator>());
        auto* item = thumb->AddComponent<ThumbnailItem>();
        item->clickSoundName = ArtCatalog::Sounds::kTap;
        item->appearSoundName = ArtCatalog::Sounds::kThumbAppear;
        return thumb;
    });
}

Engine::Prefab AddingItemTemplate(int category) { return ItemTemplates::AddingItem(category); }

Engine::Prefab EraserItemTemplate(int category) { return ItemTemplates::EraserItem(category); }

}  // namespace PlayContent
