#include "content/ItemTemplates.h"

#include <array>
#include <string>
#include <vector>

#include "content/ArtCatalog.h"
#include "engine/assets/Resources.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Animator.h"
#include "engine/ui/Collider2D.h"
#include "engine/ui/Image.h"
#include "engine/ui/ParticleSystem.h"
#include "play/BlushBrush.h"
#include "play/BlushSponge.h"
#include "play/DressBottom.h"
#include "play/DressTop.h"
#include "play/Earrings.h"
#include "play/EyeColor.h"
#include "play/EyeShadeBrush.h"
#include "play/EyeShadeSponge.h"
#include "play/HairAccessory.h"
#include "play/HairClip.h"
#include "play/HairColor.h"
#include "play/Hat.h"
#include "play/Lipstick.h"
#include "play/LipstickSponge.h"
#include "play/Mascara.h"
#include "play/MascaraSponge.h"
#include "play/Necklace.h"
#include "play/Sunglasses.h"
#include "play/Waist.h"
#include "play/Wings.h"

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
void AddArt(GameObject* root, const ToolLook& look) {
    if (look.toolSize > 0) {
        AddToolPicture(root, ItemTemplates::kArtChild, look.art, look.toolSize, kShadowOffset);
        AddToolPicture(root, ItemTemplates::kColorChild, nullptr, look.toolSize, {0, 0});
        return;
    }
    GameObject* art = GameObject::Create(ItemTemplates::kArtChild, root);
    AddPicture(art, look.art)->SetNativeSize();
    art->transform()->anchoredPosition = {0, 0};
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

template <typename Tool, size_t N>
Engine::Prefab MakeupTemplate(const char* name, ToolLook look, Vector2 contact,
                              const std::array<const char*, N>& useSounds, bool withGlitter) {
    return Engine::Prefab(name, [=](GameObject* parent) {
        GameObject* root = MakeRoot(name, parent, contact);
        AddArt(root, look);
        auto* tool = root->AddComponent<Tool>();
        tool->SetSounds(Sounds::kItemPickUp, Names(useSounds));
        if (withGlitter) tool->glitter = AddGlitter(root);
        if (tool->config().rubsWithAnimator) AddIdleAnimator(root);
        AddTrigger(root);
        return root;
    });
}

template <typename Tool>
Engine::Prefab SpongeTemplate(const char* name, const char* art) {
    return MakeupTemplate<Tool>(name, ToolLook{art, 0}, kSpongeFace, Sounds::kSpongeRub, false);
}

// A wearable: its own image is the art (loaded when it is pulled out), and it counts as over
// its place when the middle part of it is; the size is the art's own, or the slot's for the
// kinds shown at the slot's size.
template <typename Wearable, size_t N>
Engine::Prefab WearableTemplate(const char* name, ArtCatalog::Placement shape,
                                const std::array<const char*, N>& useSounds) {
    return Engine::Prefab(name, [=](GameObject* parent) {
        GameObject* root = MakeRoot(name, parent, {shape.width, shape.height});
        AddPicture(root, nullptr);
        auto* wearable = root->AddComponent<Wearable>();
        wearable->SetSounds(Sounds::kItemPickUp, Names(useSounds));
        auto* trigger = root->AddComponent<Engine::Collider2D>();
        trigger->isTrigger = true;
        trigger->useRectTransformRect = false;
        trigger->size = {shape.width * 0.5f, shape.height * 0.5f};
        // Held as their thumbnail: the picture that shows it under the finger.
        if (wearable->config().heldAsThumbnail) {
            GameObject* held = GameObject::Create("held", root);
            AddPicture(held, nullptr);
            held->transform()->Place({0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0},
                                     {ArtCatalog::kThumbSize, ArtCatalog::kThumbSize});
        }
        return root;
    });
}

namespace Tools = ArtCatalog::Tools;
namespace Slot = ArtCatalog::Slot;
constexpr ArtCatalog::Placement kHairColorShape = {0, 0, ArtCatalog::kThumbSize, ArtCatalog::kThumbSize};

}  // namespace

Engine::Prefab ItemTemplates::AddingItem(int categoryIndex) {
    switch (categoryIndex) {
        case 0:
            return MakeupTemplate<Mascara>("Mascara", {Tools::kMascaraWand, kHeldToolSize}, kToolTip,
                                           Sounds::kMascaraRub, true);
        case 1:
            return MakeupTemplate<Lipstick>("Lipstick", {Tools::kLipstick, kHeldToolSize}, kToolTip,
                                            Sounds::kLipstickRub, true);
        case 2:
            return MakeupTemplate<BlushBrush>("BlushBrush", {Tools::kBlushBrush, kHeldToolSize}, kToolTip,
                                              Sounds::kBrushRub, true);
        case 3:
            return MakeupTemplate<EyeShadeBrush>("EyeShadeBrush", {Tools::kEyeShadowBrush, kHeldToolSize}, kToolTip,
                                                 Sounds::kBrushRub, true);
        case 4: return WearableTemplate<HairColor>("HairColor", kHairColorShape, Sounds::kHairDrop);
        case 5: return WearableTemplate<Hat>("Hat", Slot::kHat, Sounds::kAccessoryDrop);
        case 6: return WearableTemplate<Wings>("Wings", Slot::kWings, Sounds::kClothDrop);
        case 7: return WearableTemplate<DressTop>("DressTop", Slot::kTop, Sounds::kClothDrop);
        case 8: return WearableTemplate<DressBottom>("DressBottom", Slot::kBottom, Sounds::kClothDrop);
        case 9: return WearableTemplate<Earrings>("Earings", Slot::kEarrings, Sounds::kAccessoryDrop);
        case 10: return WearableTemplate<EyeColor>("EyeColor", Slot::kEyes, Sounds::kSparkle);
        case 11: return WearableTemplate<Necklace>("Neckless", Slot::kNecklace, Sounds::kAccessoryDrop);
        case 12: return WearableTemplate<Sunglasses>("Sunglasses", Slot::kSunglasses, Sounds::kAccessoryDrop);
        case 13: return WearableTemplate<HairClip>("Sikot", Slot::kHairClip, Sounds::kAccessoryDrop);
        case 14: return WearableTemplate<Waist>("Waist", Slot::kWaist, Sounds::kAccessoryDrop);
        default: return {};
    }
}

Engine::Prefab ItemTemplates::EraserItem(int categoryIndex) {
    switch (categoryIndex) {
        case 0: return SpongeTemplate<MascaraSponge>("MascaraSponge", Tools::kMascaraSponge);
        case 1: return SpongeTemplate<LipstickSponge>("LipstickSponge", Tools::kLipstickSponge);
        case 2: return SpongeTemplate<BlushSponge>("BlushSponge", Tools::kBlushSponge);
        case 3: return SpongeTemplate<EyeShadeSponge>("EyeShadeSponge", Tools::kEyeShadowSponge);
        default: return {};
    }
}

Engine::Prefab ItemTemplates::HairAccessoryItem() {
    return WearableTemplate<HairAccessory>("HairAccessory", Slot::kHairAccessory, Sounds::kAccessoryDrop);
}
