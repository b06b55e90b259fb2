#pragma once
// A small play stage for the in-play items: the character with its face areas, slots and
// named children, a strip chain under the stage whose thumbnails spawn onto the stage, the play
// controller wired to them and the sound service, stepped at the fixed frame rate. Pointer
// moves go through the engine's input; the strip's gestures are driven on the thumbnails
// themselves, as the strip's touch component does.
#include <array>
#include <optional>
#include <string>
#include <vector>

#include "audio/SoundManager.h"
#include "engine/assets/Resources.h"
#include "engine/base/Screen.h"
#include "engine/data/PlayerPrefs.h"
#include "engine/scene/Runtime.h"
#include "engine/ui/Collider2D.h"
#include "engine/ui/Input.h"
#include "play/girl/ChosenGirl.h"
#include "play/items/ItemUser.h"
#include "play/items/ItemsInPlay.h"
#include "play/stage/GamePlayManager.h"
#include "play/strip/ThumbnailItem.h"
#include "scenes/ItemTemplates.h"
#include "scenes/PlayContent.h"
#include "support/EngineFixture.h"
#include "tables/ArtCatalog.h"

using namespace TuvoCore;

class ItemStage : public EngineFixture {
protected:
    static constexpr int kWidth = 1080;
    static constexpr int kHeight = 1920;
    // Where the character's centre is on the screen (scale 1).
    static constexpr Engine::Vector2 kBody{540, 900};

    void SetUp() override {
        EngineFixture::SetUp();
        Engine::Screen::SetSize(kWidth, kHeight);
        Engine::PlayerPrefs::DeleteAll();
        soundToken_ = TuvoCore::SoundManager::playCalled().Add(
            [this](const std::string& clip, float, float, int32_t, bool) { played.push_back(clip); });
        BootStage();
    }
    // The child chose this girl (0: none stored) and the stage is built again for her.
    void ChooseGirl(int girl) {
        RestartEngine();
        Engine::Screen::SetSize(kWidth, kHeight);
        Engine::PlayerPrefs::DeleteAll();
        if (girl) ChosenGirl::Choose(girl);
        BootStage();
    }
    void TearDown() override {
        TuvoCore::SoundManager::playCalled().Remove(soundToken_);
        EngineFixture::TearDown();
    }

    // Screen point of a placement's centre on the character.
    static Engine::Vector2 On(ArtCatalog::Placement p) { return {kBody.x + p.x, kBody.y + p.y}; }

    GamePlayManager* play() const { return GamePlayManager::instance().get(); }
    TuvoCore::SoundManager* sound() const { return TuvoCore::SoundManager::instance().get(); }
    Engine::GameObject* character() const { return play()->character.get(); }
    // The image of the character's area with that tag.
    Engine::Image* Area(const std::string& tag) const {
        for (const auto& child : character()->children())
            if (child->CompareTag(tag)) return child->GetComponent<Engine::Image>();
        return nullptr;
    }
    ItemUser* item() const { return ItemsInPlay::ItemInHand(); }

    // A thumbnail in the strip that spawns `prefab`, showing `sprite`.
    ThumbnailItem* Thumbnail(int itemNumber, const Engine::Prefab& prefab, Engine::SpritePtr sprite = nullptr) {
        Engine::GameObject* g = Engine::GameObject::Create("Thumb" + std::to_string(itemNumber), content_.get());
        auto* image = g->AddComponent<Engine::Image>();
        image->sprite = sprite ? sprite : Engine::Resources::LoadSprite(ArtCatalog::kSpongeThumbPath);
        auto* thumb = g->AddComponent<ThumbnailItem>();
        thumb->appearSoundName = ArtCatalog::Sounds::kThumbAppear;
        thumb->AssignItem(itemNumber, prefab);
        thumb->gameScreen = stage_;
        return thumb;
    }
    ThumbnailItem* CategoryThumbnail(int category, int itemNumber) {
        const auto& info = ArtCatalog::kCategories[category];
        auto atlas = Engine::Resources::LoadAtlas(info.thumbsAtlasPath);
        auto sprite =
            atlas ? atlas->GetSprite(GamePlayManager::FormatPath(info.thumbsNamesPrefix, itemNumber)) : nullptr;
        return Thumbnail(itemNumber, ItemTemplates::AddingItem(category), sprite);
    }
    ThumbnailItem* SpongeThumbnail(int category) { return Thumbnail(0, ItemTemplates::EraserItem(category)); }

    // The finger pulls the thumbnail's item out at `at` and lets it settle for a frame.
    void Pull(ThumbnailItem* thumb, Engine::Vector2 at) {
        source_ = thumb;
        Engine::Input::InjectPointerDown(Engine::Input::kMouseId, at);
        Engine::Runtime::Step();
        data_ = {};
        data_.pointerId = Engine::Input::kMouseId;
        data_.position = at;
        data_.pressPosition = at;
        data_.dragging = true;
        thumb->BeginItemDrag(&data_);
        Engine::Runtime::Step();
    }
    // One drag step of the finger to `to` (the item follows, contacts update, then the step).
    void DragTo(Engine::Vector2 to) {
        Engine::Input::InjectPointerMove(Engine::Input::kMouseId, to);
        data_.delta = to - data_.position;
        data_.position = to;
        Engine::Runtime::Step();
        source_->ItemDrag(&data_);
    }
    // Where the area with that tag is on the screen now (it moves with the zoom).
    Engine::Vector2 Now(const std::string& tag) const {
        const Engine::Vector3 p = Area(tag)->transform()->position();
        return {p.x, p.y};
    }
    // After the face zoom has settled, the finger goes to the area's middle; the tool touches
    // the area from the second step on.
    void Reach(const std::string& tag) {
        Engine::Runtime::StepFrames(31);
        DragTo(Now(tag));
        DragTo(Now(tag));
    }
    // Rubs back and forth around `at` for `steps` drag steps.
    void Rub(Engine::Vector2 at, int steps) {
        for (int i = 0; i < steps; ++i) DragTo({at.x + ((i % 2) ? 6.f : -6.f), at.y});
    }
    void Release() {
        Engine::Input::InjectPointerUp(Engine::Input::kMouseId, data_.position);
        Engine::Runtime::Step();
        source_->EndItemDrag(&data_);
        source_->ReleaseItem(&data_);
        Engine::Runtime::Step();
    }
    // Screen point of a place on the character as it is shown now (after any zoom).
    Engine::Vector2 Onto(ArtCatalog::Placement p) const {
        const Engine::Vector3 at = character()->transform()->TransformPoint({p.x, p.y, 0});
        return {at.x, at.y};
    }
    // Pull, let the zoom settle, move over `to` (two steps so the contact is seen), release.
    void DropAt(ThumbnailItem* thumb, Engine::Vector2 to) {
        Pull(thumb, {to.x, 200});
        Engine::Runtime::StepFrames(31);
        DragTo(to);
        DragTo(to);
        Release();
    }
    void DropOn(ThumbnailItem* thumb, ArtCatalog::Placement p) {
        Pull(thumb, {540, 200});
        Engine::Runtime::StepFrames(31);
        DragTo(Onto(p));
        DragTo(Onto(p));
        Release();
    }
    int PlayedFrom(const std::vector<std::string>& names) const {
        int n = 0;
        for (const auto& p : played)
            for (const auto& name : names) n += p == name;
        return n;
    }
    static std::vector<std::string> Names(std::initializer_list<const char*> list) {
        return {list.begin(), list.end()};
    }

    std::vector<std::string> played;

private:
    Engine::GameObject* Node(const std::string& name, Engine::GameObject* parent, ArtCatalog::Placement p) {
        Engine::GameObject* g = Engine::GameObject::Create(name, parent);
        g->transform()->Place({0.5f, 0.5f}, {0.5f, 0.5f}, {p.x, p.y}, {p.width, p.height});
        return g;
    }
    // A layer of the character; one with a tag is an area of hers, handed to the controller.
    Engine::Image* Layer(const std::string& name, const char* tag, ArtCatalog::Placement p, float alpha = 0.f,
                         std::optional<BodyArea> area = std::nullopt) {
        Engine::GameObject* g = Node(name, character_.get(), p);
        auto* image = g->AddComponent<Engine::Image>();
        image->color.a = alpha;
        if (tag) {
            g->tag = tag;
            g->AddComponent<Engine::Collider2D>();
        }
        if (area) areas_[static_cast<size_t>(*area)] = g;
        return image;
    }
    void BootStage() {
        Engine::Runtime::Boot({{"Stage", [this](Engine::Scene&) { Build(); }}});
        Engine::Runtime::Step();
    }
    void Build() {
        namespace Slot = ArtCatalog::Slot;
        Engine::GameObject::Create("Sound")->AddComponent<TuvoCore::SoundManager>();
        Engine::GameObject* stage = Node("Stage", nullptr, {kWidth / 2.f, kHeight / 2.f, kWidth, kHeight});
        stage_ = stage;
        stage->transform()->anchoredPosition = {kWidth / 2.f, kHeight / 2.f};
        stage->transform()->anchorMin = stage->transform()->anchorMax = {0, 0};
        character_ = Node("Character", stage, {kBody.x - kWidth / 2.f, kBody.y - kHeight / 2.f, 600, 1000});
        Layer("wings", "Wings", Slot::kWings, 0, BodyArea::Wings);
        Layer("body", nullptr, Slot::kBody, 1);
        Layer("bottom", "DressBottom", Slot::kBottom, 0, BodyArea::Bottom);
        Layer("top", "DressTop", Slot::kTop, 0, BodyArea::Top);
        Layer("waist", "Waist", Slot::kWaist, 0, BodyArea::Waist);
        Engine::Image* hands = Layer("hands", nullptr, Slot::kHands, 1);
        Layer("necklace", "Neckless", Slot::kNecklace, 0, BodyArea::Necklace);
        Layer("eyeColor", "Eyes", Slot::kEyes, 0, BodyArea::Eyes);
        Layer("eyeShadow", "EyeShadow", Slot::kEyes, 0, BodyArea::EyeShadow);
        Layer("mascara", "Eyelashes", Slot::kEyes, 0, BodyArea::Eyelashes);
        Layer("blush", "Cheek", Slot::kCheeks, 0, BodyArea::Cheek);
        Layer("lipstick", "Lips", Slot::kLipsSmall, 0, BodyArea::Lips);
        Engine::Image* hair = Layer("hair", "Hair", Slot::kHair, 1, BodyArea::Hair);
        Layer("earrings", "Earings", Slot::kEarrings, 0, BodyArea::Earrings);
        Layer("hairAccessory", "HairAccessory", Slot::kHairAccessory, 0, BodyArea::HairAccessory);
        for (const char* name : {"sikot", "hat", "sunglasses"}) {
            Engine::Image* placed = Layer(name, nullptr, {0, 0, 10, 10}, 1);
            placed->gameObject()->SetActive(false);
        }
        Layer("dropArea", "DropArea", Slot::kDropArea, 0, BodyArea::DropArea);
        Engine::GameObject* face = Node("FaceTarget", character_.get(), {0, 230, 10, 10});
        Engine::GameObject* strip = Node("Strip", stage, {0, -860, kWidth, 200});
        Engine::GameObject* viewport = Node("Viewport", strip, {0, 0, kWidth, 200});
        content_ = Node("Content", viewport, {0, 0, kWidth, 200});
        auto* manager = Engine::GameObject::Create("Manager")->AddComponent<GamePlayManager>();
        manager->screen = stage;
        manager->character = character_.get();
        manager->bodyAreas = areas_;
        manager->faceZoomTarget = face;
        manager->characterHandsImage = hands;
        manager->hairImage = hair;
        manager->characterParams = PlayContent::MakeCharacterParams();
        GamePlayManager::PanelParams empty;
        manager->panelParams = {empty};
    }

    Engine::Ref<Engine::GameObject> character_;
    Engine::Ref<Engine::GameObject> stage_;
    std::array<Engine::Ref<Engine::GameObject>, kBodyAreaCount> areas_;
    Engine::Ref<Engine::GameObject> content_;
    ThumbnailItem* source_ = nullptr;
    Engine::PointerEventData data_;
    Engine::EventToken soundToken_ = 0;
};
