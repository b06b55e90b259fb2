#include "scenes/ItemTemplates.h"

#include <array>
#include <string>
#include <vector>

#include "engine/assets/Resources.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Animator.h"
#include "engine/ui/Collider2D.h"
#include "engine/ui/Image.h"
#include "engine/ui/ParticleSystem.h"
#include "play/items/DressTop.h"
#include "play/items/MakeupItem.h"
#include "play/items/WearableItem.h"
#include "tables/ArtCatalog.h"

namespace TuvoCore {

namespace {

using Engine::GameObject;
using Engine::Vector2;
namespace Sounds = ArtCatalog::Sounds;

template <size_t N>
std::vector<std::string> Names(const std::array<const char*, N>& names) {
    return {names.begin(), names.end()};
}

// The face areas are small: a tool counts as touching one where its tip is, under the finger.
constexpr Vector2 kToolTip{40, 40};
constexpr Vector2 kSpongeFace{70, 50};

// How a makeup template looks: a sponge is its own art, held by the middle; a tool shows the
// chosen thumbnail (the whole tool in its colour) over its shadow, the tip under the finger.
struct ToolLook {
    const char* art;
    // Drawn size of a tool's thumbnail and shadow, in units at character scale 1; 0 = a sponge.
    float toolSize;
};
constexpr float kHeldToolSize = 150;
constexpr Vector2 kShadowOffset{6, -9};

GameObject* MakeRoot(const std::string& name, GameObject* parent, Vector2 size) {
    GameObject* root = GameObject::Create(name, parent);
    root->transform()->Place({0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, size);
    return root;
}

Engine::Image* AddPicture(GameObject* g, const char* spritePath) {
    auto* image = g->AddComponent<Engine::Image>();
    image->raycastTarget = false;  // items never catch touches
    if (spritePath) image->sprite = Engine::Resources::Load<Engine::Sprite>(spritePath);
    return image;
}

void AddTrigger(GameObject* g) { g->AddComponent<Engine::Collider2D>()->isTrigger = true; }

// The pivot that puts the tool's tip (a point of its thumbnail) on the root's origin.
Vector2 TipPivot() {
    const ArtCatalog::Offset tip = ArtCatalog::Tools::kTipInThumb;
    return {tip.x / ArtCatalog::kThumbSize, 1.f - tip.y / ArtCatalog::kThumbSize};
}

Engine::Image* AddToolPicture(GameObject* root, const char* name, const char* sprite, float size, Vector2 at) {
    GameObject* g = GameObject::Create(name, root);
    Engine::Image* image = AddPicture(g, sprite);
    g->transform()->Place({0.5f, 0.5f}, TipPivot(), at, {size, size});
    return image;
}

// First child: the art (a sponge, or a tool's shadow). Second child of a tool: the chosen
// thumbnail, which the tool shows when it is pulled out.
// Returns the tool's colour picture, none for a sponge.
Engine::Image* AddArt(GameObject* root, const ToolLook& look) {
    if (look.toolSize > 0) {
        AddToolPicture(root, ItemTemplates::kArtChild, look.art, look.toolSize, kShadowOffset);
        return AddToolPicture(root, ItemTemplates::kColorChild, nullptr, look.toolSize, {0, 0});
    }
    GameObject* art = GameObject::Create(ItemTemplates::kArtChild, root);
    AddPicture(art, look.art)->SetNativeSize();
    art->transform()->anchoredPosition = {0, 0};
    return nullptr;
}

Engine::ParticleSystem* AddGlitter(GameObject* root) {
    GameObject* g = GameObject::Create(ItemTemplates::kGlitterChild, root);
    g->transform()->sizeDelta = {10, 10};
    auto* glitter = g->AddComponent<Engine::ParticleSystem>();
    glitter->sprite = Engine::Resources::Load<Engine::Sprite>(ArtCatalog::Ui::kSparkle);
    glitter->emissionRate = 24;
    glitter->maxParticles = 60;
    glitter->minLifetime = 0.35f;
    glitter->maxLifetime = 0.7f;
    glitter->minSpeed = 30;
    glitter->maxSpeed = 90;
    glitter->minSize = 10;
    glitter->maxSize = 22;
    glitter->shapeRadius = 18;
    glitter->minColor = Engine::Color{1.f, 0.85f, 0.95f, 1.f};
    glitter->maxColor = Engine::Color{1.f, 1.f, 0.8f, 1.f};
    glitter->maxAngularVelocity = 180;
    return glitter;
}

// "idle" true: the brush rests; false: it rocks while it rubs.
void AddIdleAnimator(GameObject* root) {
    auto* animator = root->AddComponent<Engine::Animator>();
    animator->AddState("Idle", Engine::AnimationClip::Still());
    animator->AddState("Rub", Engine::AnimationClip::Wiggle(0.3f, 10.f));
    animator->AddBoolTransition("Idle", "idle", false, "Rub");
    animator->AddBoolTransition("Rub", "idle", true, "Idle");
    animator->SetBool("idle", true);
}

Engine::Prefab MakeupTemplate(const char* name, MakeupKind area, MakeupItem::Kind kind, ToolLook look, Vector2 contact,
                              std::vector<std::string> useSounds, bool withGlitter) {
    return Engine::Prefab(name, [=](GameObject* parent) {
        GameObject* root = MakeRoot(name, parent, contact);
        Engine::Image* colour = AddArt(root, look);
        auto* tool = root->AddComponent<MakeupItem>(area, kind);
        tool->colorPicture = colour;
        tool->SetSounds(Sounds::kItemPickUp, useSounds);
        if (withGlitter) tool->glitter = AddGlitter(root);
        if (tool->config().rubsWithAnimator) AddIdleAnimator(root);
        AddTrigger(root);
        return root;
    });
}

// The makeup of a category: its tool and its sponge, with the template names and art of each.
struct MakeupRow {
    MakeupKind area;
    const char* toolName;
    const char* toolArt;
    std::vector<std::string> toolSounds;
    const char* spongeName;
    const char* spongeArt;
};

// A wearable: its own image is the art (loaded when it is pulled out), and it counts as over
// its place when the middle part of it is; the size is the art's own, or the slot's for the
// kinds shown at the slot's size.
// The tops keep a class of their own: their sleeves change the hands.
WearableItem* AddWearable(GameObject* root, WearKind kind) {
    if (kind == WearKind::Top) return root->AddComponent<DressTop>();
    return root->AddComponent<WearableItem>(kind);
}

// A wearable kind's template: its name, its size and the sounds of its drop.
struct WearableRow {
    WearKind kind;
    const char* name;
    ArtCatalog::Placement shape;
    std::vector<std::string> useSounds;
};

Engine::Prefab WearableTemplate(const WearableRow& row) {
    return Engine::Prefab(row.name, [=](GameObject* parent) {
        const ArtCatalog::Placement shape = row.shape;
        GameObject* root = MakeRoot(row.name, parent, {shape.width, shape.height});
        AddPicture(root, nullptr);
        WearableItem* wearable = AddWearable(root, row.kind);
        wearable->SetSounds(Sounds::kItemPickUp, row.useSounds);
        auto* trigger = root->AddComponent<Engine::Collider2D>();
        trigger->isTrigger = true;
        trigger->useRectTransformRect = false;
        trigger->size = {shape.width * 0.5f, shape.height * 0.5f};
        // Held as their thumbnail: the picture that shows it under the finger.
        if (wearable->config().heldAsThumbnail) {
            GameObject* held = GameObject::Create("held", root);
            wearable->heldPicture = AddPicture(held, nullptr);
            held->transform()->Place({0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0},
                                     {ArtCatalog::kThumbSize, ArtCatalog::kThumbSize});
        }
        return root;
    });
}

namespace Tools = ArtCatalog::Tools;
namespace Slot = ArtCatalog::Slot;
constexpr ArtCatalog::Placement kHairColorShape = {0, 0, ArtCatalog::kThumbSize, ArtCatalog::kThumbSize};

// Categories 0 to 3, in order.
const std::array<MakeupRow, kMakeupKindCount>& MakeupRows() {
    static const std::array<MakeupRow, kMakeupKindCount> rows = {{
        {MakeupKind::Mascara, "Mascara", Tools::kMascaraWand, Names(Sounds::kMascaraRub), "MascaraSponge",
         Tools::kMascaraSponge},
        {MakeupKind::Lipstick, "Lipstick", Tools::kLipstick, Names(Sounds::kLipstickRub), "LipstickSponge",
         Tools::kLipstickSponge},
        {MakeupKind::Blush, "BlushBrush", Tools::kBlushBrush, Names(Sounds::kBrushRub), "BlushSponge",
         Tools::kBlushSponge},
        {MakeupKind::EyeShadow, "EyeShadeBrush", Tools::kEyeShadowBrush, Names(Sounds::kBrushRub), "EyeShadeSponge",
         Tools::kEyeShadowSponge},
    }};
    return rows;
}

// Categories 4 to 14, in order; the hair accessory, which has no category, last.
const std::array<WearableRow, kWearKindCount>& WearableRows() {
    static const std::array<WearableRow, kWearKindCount> rows = {{
        {WearKind::HairColor, "HairColor", kHairColorShape, Names(Sounds::kHairDrop)},
        {WearKind::Hat, "Hat", Slot::kHat, Names(Sounds::kAccessoryDrop)},
        {WearKind::Wings, "Wings", Slot::kWings, Names(Sounds::kClothDrop)},
        {WearKind::Top, "DressTop", Slot::kTop, Names(Sounds::kClothDrop)},
        {WearKind::Bottom, "DressBottom", Slot::kBottom, Names(Sounds::kClothDrop)},
        {WearKind::Earrings, "Earings", Slot::kEarrings, Names(Sounds::kAccessoryDrop)},
        {WearKind::EyeColor, "EyeColor", Slot::kEyes, Names(Sounds::kSparkle)},
        {WearKind::Necklace, "Neckless", Slot::kNecklace, Names(Sounds::kAccessoryDrop)},
        {WearKind::Sunglasses, "Sunglasses", Slot::kSunglasses, Names(Sounds::kAccessoryDrop)},
        {WearKind::HairClip, "Sikot", Slot::kHairClip, Names(Sounds::kAccessoryDrop)},
        {WearKind::Waist, "Waist", Slot::kWaist, Names(Sounds::kAccessoryDrop)},
        {WearKind::HairAccessory, "HairAccessory", Slot::kHairAccessory, Names(Sounds::kAccessoryDrop)},
    }};
    return rows;
}
constexpr int kFirstWearableCategory = static_cast<int>(kMakeupKindCount);
// The last row is the hair accessory's.
constexpr int kWearableCategories = static_cast<int>(kWearKindCount) - 1;

}  // namespace

Engine::Prefab ItemTemplates::AddingItem(int categoryIndex) {
    if (categoryIndex >= 0 && categoryIndex < kFirstWearableCategory) {
        const MakeupRow& row = MakeupRows()[categoryIndex];
        return MakeupTemplate(row.toolName, row.area, MakeupItem::Kind::Tool, {row.toolArt, kHeldToolSize}, kToolTip,
                              row.toolSounds, true);
    }
    const int wearable = categoryIndex - kFirstWearableCategory;
    if (wearable >= 0 && wearable < kWearableCategories) return WearableTemplate(WearableRows()[wearable]);
    return {};
}

Engine::Prefab ItemTemplates::EraserItem(int categoryIndex) {
    if (categoryIndex < 0 || categoryIndex >= kFirstWearableCategory) return {};
    const MakeupRow& row = MakeupRows()[categoryIndex];
    return MakeupTemplate(row.spongeName, row.area, MakeupItem::Kind::Sponge, {row.spongeArt, 0}, kSpongeFace,
                          Names(Sounds::kSpongeRub), false);
}

Engine::Prefab ItemTemplates::HairAccessoryItem() { return WearableTemplate(WearableRows().back()); }

}  // namespace TuvoCore
