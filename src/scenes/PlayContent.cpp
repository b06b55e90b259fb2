/*
 * Turns the rows of ArtCatalog into the parameter tables the play screen's manager and look keeper
 * read, and makes the thumbnail prefab. The panel and character tables carry no ids: an entry's
 * place is its category or character, so their order must follow the catalogue's. BuildPlay asks
 * for them while it assembles the scene.
 */
#include "scenes/PlayContent.h"

#include <string>

#include "engine/ui/Animator.h"
#include "engine/ui/Image.h"
#include "play/strip/ThumbnailItem.h"
#include "scenes/ItemTemplates.h"
#include "tables/ArtCatalog.h"

namespace TuvoCore {

namespace PlayContent {

namespace {

// The categories seen whole: their items are worn on her body, and wings at half body would
// reach past the screen's sides.
bool SeenAtFullBody(const std::string& key) { return key == "wings" || key == "tops" || key == "skirts"; }

// Both triggers start from any state, so a tap can cut short the appearing animation, and both
// clips fall back to idle by themselves. With idle as the default, a new thumbnail rests until it
// is triggered.
void AddThumbnailAnimations(Engine::Animator* animator) {
    animator->AddState("idle", Engine::AnimationClip::Still());
    animator->AddState("appear", Engine::AnimationClip::Pop(), "idle");
    animator->AddState("click", Engine::AnimationClip::Bounce(), "idle");
    animator->SetDefaultState("idle");
    animator->AddTriggerTransition(Engine::Animator::kAnyState, "appear", "appear");
    animator->AddTriggerTransition(Engine::Animator::kAnyState, "click", "click");
}

}  // namespace

std::vector<GamePlayManager::PanelParams> MakePanelParams() {
    std::vector<GamePlayManager::PanelParams> table;
    for (int i = 0; i < ArtCatalog::kCategoryCount; ++i) {
        const ArtCatalog::CategoryInfo& info = ArtCatalog::kCategories[i];
        GamePlayManager::PanelParams p;
        p.spacingX = ArtCatalog::kSuggestedThumbSpacing;
        p.thumbsAtlasPath = info.thumbsAtlasPath;
        p.thumbsNamesPrefix = info.thumbsNamesPrefix;
        p.haveSponge = info.haveSponge;
        // The same i picks the catalogue row, the item template and the entry's place in the
        // table, so the three cannot disagree.
        p.addingItem = AddingItemTemplate(i);
        // Without a sponge eraserItem stays as default-constructed; haveSponge says whether it was
        // filled in.
        if (info.haveSponge) p.eraserItem = EraserItemTemplate(i);
        p.itemScale = 1.f;
        p.fullBodyOnOpen = SeenAtFullBody(info.key);
        table.push_back(std::move(p));
    }
    return table;
}

std::vector<GamePlayManager::CharacterParams> MakeCharacterParams() {
    std::vector<GamePlayManager::CharacterParams> table;
    for (const ArtCatalog::CharacterInfo& info : ArtCatalog::kCharacters) {
        GamePlayManager::CharacterParams p;
        p.defaultHair = info.defaultHair;
        p.hairOffset = {info.hairOffset.x, info.hairOffset.y};
        p.lipsOffset = {info.lipsOffset.x, info.lipsOffset.y};
        p.bigLips = info.bigLips;
        table.push_back(p);
    }
    return table;
}

// Each name must match a node BuildCharacter makes, and the Kind must fit how it was made there:
// Slot for hidden slots, FaceLayer for transparent makeup layers, Placed for inactive children.
// The number is the category, each of 0 to 14 once; hairAccessory has -1, which is no category's
// index. bigLips must be the flag used to place the lipstick node, or the art of one lip shape
// would land in the other's area.
std::vector<LookKeeper::PartParams> MakeLookParts(bool bigLips) {
    using Kind = LookKeeper::PartKind;
    // Node names of the play scene's character; categories as in ArtCatalog::kCategories.
    return {
        {"wings", Kind::Slot, ArtCatalog::kWingsPath, true, 6},
        {"bottom", Kind::Slot, ArtCatalog::kBottomsPath, true, 8},
        {"top", Kind::Slot, ArtCatalog::kTopsPath, true, 7, true},
        {"waist", Kind::Slot, ArtCatalog::kWaistPath, true, 14},
        {"necklace", Kind::Slot, ArtCatalog::kNecklacesPath, true, 11},
        {"eyeColor", Kind::Slot, ArtCatalog::kEyeColorPath, false, 10},
        {"eyeShadow", Kind::FaceLayer, ArtCatalog::kEyeShadowPath, false, 3},
        {"mascara", Kind::FaceLayer, ArtCatalog::kMascaraPath, false, 0},
        {"blush", Kind::FaceLayer, ArtCatalog::kBlushPath, false, 2},
        {"lipstick", Kind::FaceLayer, bigLips ? ArtCatalog::kLipstickBigPath : ArtCatalog::kLipstickSmallPath, false,
         1},
        {"hair", Kind::Hair, ArtCatalog::kHairItemsPath, false, 4},
        {"earrings", Kind::Slot, ArtCatalog::kEarringsPath, false, 9},
        {"hairAccessory", Kind::Slot, ArtCatalog::kHairAccessoriesPath, false, -1},
        {"hat", Kind::Placed, ArtCatalog::kHatsPath, true, 5},
        {"sikot", Kind::Placed, ArtCatalog::kHairClipPath, true, 13},
        {"sunglasses", Kind::Placed, ArtCatalog::kSunglassesPath, true, 12},
    };
}

Engine::Prefab ThumbnailTemplate() {
    return Engine::Prefab("Thumbnail", [](Engine::GameObject* parent) {
        auto* thumb = Engine::GameObject::Create("Thumbnail", parent);
        // Anchored at the content's left edge, so anchored x counts along the strip.
        thumb->transform()->Place({0, 0.5f}, {0.5f, 0.5f}, kFirstThumbPosition,
                                  {ArtCatalog::kThumbSize, ArtCatalog::kThumbSize});
        // The Image gets no sprite here. It and the Animator go on before ThumbnailItem, so both
        // are on the node by the time that component is added.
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

}  // namespace TuvoCore
