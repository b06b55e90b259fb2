/*
 * Turns finger movement over a face area into a change of that area's colour layer. The first
 * contact stores the layer and, for a tool, loads its colour; after that each drag step inside the
 * area goes to Rub or Wipe, which move the layer's alpha by fadeAmountOnDrag. Rows that rub with
 * the animator also note the frame and pointer of each step, and Update uses these to notice a
 * finger at rest. PutOnAtOnce skips contacts and drags and looks the layer up itself.
 */
#include "play/items/MakeupItem.h"

#include <array>

#include "audio/SoundManager.h"
#include "engine/assets/Resources.h"
#include "engine/base/Screen.h"
#include "engine/base/Time.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Collider2D.h"
#include "engine/ui/Input.h"
#include "play/girl/GirlReaction.h"
#include "play/items/UseSound.h"
#include "play/stage/GamePlayManager.h"
#include "play/strip/ThumbnailItem.h"
#include "tables/ArtCatalog.h"

namespace TuvoCore {

namespace {

TuvoCore::SoundManager* Sound() { return TuvoCore::SoundManager::instance().get(); }

void ZoomTo(ZoomMode mode) {
    if (auto* play = GamePlayManager::instance().get()) play->ZoomToMode(mode);
}

// A path such as "a/b/c3" gives "c3"; a path without a slash comes back whole. ColorSpriteName
// needs this because it is compared with a sprite's name, not with a path.
std::string FileNamePart(const std::string& path) {
    const auto slash = path.rfind('/');
    return slash == std::string::npos ? path : path.substr(slash + 1);
}

using Kind = MakeupItem::Kind;
using Config = MakeupItem::Config;

// Per face area, in the order of MakeupKind: its tool, then its sponge.
const std::array<std::array<Config, 2>, kMakeupKindCount> kMakeup = {{
    {{{.area = BodyArea::Eyelashes,
       .colorArtPath = ArtCatalog::kMascaraPath,
       .fadeAmountOnDrag = 0.007f,
       .showsChosenColor = true,
       .mirrorsOnLeftHalf = true},
      {.kind = Kind::Sponge, .area = BodyArea::Eyelashes, .fadeAmountOnDrag = 0.007f}}},
    {{{.area = BodyArea::Lips,
       .colorArtPath = ArtCatalog::kLipstickSmallPath,
       .bigLipsColorArtPath = ArtCatalog::kLipstickBigPath,
       .showsChosenColor = true},
      {.kind = Kind::Sponge, .area = BodyArea::Lips, .fadeAmountOnDrag = 0.007f}}},
    {{{.area = BodyArea::Cheek,
       .colorArtPath = ArtCatalog::kBlushPath,
       .rubsWithAnimator = true,
       .showsChosenColor = true},
      // The blush sponge cuts its sound the moment it leaves the cheek.
      {.kind = Kind::Sponge, .area = BodyArea::Cheek, .fadeAmountOnDrag = 0.007f, .stopsSoundOnExit = true}}},
    {{{.area = BodyArea::EyeShadow,
       .colorArtPath = ArtCatalog::kEyeShadowPath,
       .rubsWithAnimator = true,
       .showsChosenColor = true},
      {.kind = Kind::Sponge, .area = BodyArea::EyeShadow, .fadeAmountOnDrag = 0.007f}}},
}};

}  // namespace

// The area is a plain index without a range check, so a new MakeupKind needs its row at the same
// position in the table.
const MakeupItem::Config& MakeupItem::ConfigOf(MakeupKind area, Kind kind) {
    return kMakeup[static_cast<size_t>(area)][kind == Kind::Tool ? 0 : 1];
}

MakeupItem::MakeupItem(MakeupKind area, Kind kind) : config_(ConfigOf(area, kind)) {
    // The step is copied into the item's own field, so overriding it changes this one item and not
    // the table row.
    fadeAmountOnDrag = config_.fadeAmountOnDrag;
}

void MakeupItem::Start() {
    if (IsTool() && glitter) glitter->Stop();
    // Rows without the animator leave animator_ empty, and SetIdle then does nothing for them.
    if (config_.rubsWithAnimator) animator_ = GetComponent<Engine::Animator>();
    ZoomTo(ZoomMode::Face);
}

void MakeupItem::Update() {
    // A rub in frame 100 is not checked in frame 100 but from frame 101 on. Another rub moves the
    // mark forward, so the check waits again.
    if (rubbedAtFrame_ < 0 || Engine::Time::frameCount() <= rubbedAtFrame_) return;
    CheckStopMove();
}

bool MakeupItem::IsOverArea(const Engine::Collider2D* other) const { return IsCharacterArea(other, config_.area); }

void MakeupItem::OnTriggerStay2D(Engine::Collider2D* other) {
    // The stay contact can repeat while the item rests on the area; isInsideCol lets only the
    // first one since the last exit take the layer and load the colour.
    if (released_ || isInsideCol || !IsOverArea(other)) return;
    TakeLayer(other);
    if (IsTool()) LoadColorUnlessOn();
}

void MakeupItem::TakeLayer(Engine::Collider2D* other) {
    isInsideCol = true;
    layerImage_ = other->GetComponent<Engine::Image>();
}

std::string MakeupItem::ColorArtFormat() const {
    const GamePlayManager* play = GamePlayManager::instance().get();
    if (config_.bigLipsColorArtPath && play && play->chosenCharacterParams().bigLips)
        return config_.bigLipsColorArtPath;
    return config_.colorArtPath ? config_.colorArtPath : "";
}

// Needs a thumbnailItem; LoadColorUnlessOn tests for it before calling.
std::string MakeupItem::ColorSpriteName() const {
    return FileNamePart(GamePlayManager::FormatPath(ColorArtFormat(), thumbnailItem->ItemNumber()));
}

// Rubbing the colour that is already on goes on from the opacity the face shows; another
// colour starts transparent.
void MakeupItem::LoadColorUnlessOn() {
    Engine::Image* face = layer();
    if (!face || !thumbnailItem) return;
    // The name on the face tells whether this colour is already on. Loading it again would drop
    // the opacity rubbed in so far to zero.
    if (face->sprite && face->sprite->name() == ColorSpriteName()) return;
    face->sprite = Engine::Resources::Load<Engine::Sprite>(
        GamePlayManager::FormatPath(ColorArtFormat(), thumbnailItem->ItemNumber()));
    SetImageAlpha(face, 0.f);
}

bool MakeupItem::PutOnAtOnce() {
    // No contact has stored a layer on this path, so it is fetched from the character by the row's
    // area.
    Engine::GameObject* area = CharacterArea(config_.area);
    layerImage_ = area ? area->GetComponent<Engine::Image>() : nullptr;
    Engine::Image* face = layer();
    if (!face || !thumbnailItem) return false;
    if (!IsTool()) {
        // A layer that is already clear makes no sound, yet the call still counts as done and
        // returns true.
        if (face->color.a > 0.f) UseSound::Play(useSoundsNames);
        SetImageAlpha(face, 0.f);
        return true;
    }
    LoadColorUnlessOn();
    // LoadColorUnlessOn may just have set the alpha to 0, so full opacity has to come after it.
    SetImageAlpha(face, 1.f);
    UseSound::Play(useSoundsNames);
    Sparkle(face);
    return true;
}

// The character's own sparkles, over the layer that got its colour.
void MakeupItem::Sparkle(Engine::Image* face) {
    GamePlayManager* play = GamePlayManager::instance().get();
    Engine::GameObject* sparkles = play && play->character ? play->character->FindDescendant("glitter") : nullptr;
    auto* particles = sparkles ? sparkles->GetComponent<Engine::ParticleSystem>() : nullptr;
    if (!particles) return;
    sparkles->transform()->SetPosition(face->transform()->position());
    particles->Emit(kTapSparkles);
}

void MakeupItem::OnTriggerExit2D(Engine::Collider2D* other) {
    if (released_ || !IsOverArea(other)) return;
    if (IsTool()) {
        // The tool's sound is not stopped here. For the brushes rubbedAtFrame_ also stays set, so
        // Update goes on checking and ends the sound once the finger rests outside the area.
        if (glitter) glitter->Stop();
        SetIdle(true);
    } else if (config_.stopsSoundOnExit && Sound()) {
        Sound()->Stop(0);
    }
    isInsideCol = false;
}

void MakeupItem::BeginItemDrag(Engine::PointerEventData* eventData) {
    ItemUser::BeginItemDrag(eventData);
    if (config_.showsChosenColor && colorPicture && thumbnailItem)
        if (Engine::Image* thumb = thumbnailItem->image()) colorPicture->sprite = thumb->sprite;
    if (eventData) FaceThePointer(eventData->position);
}

void MakeupItem::ItemDrag(Engine::PointerEventData* eventData) {
    if (!eventData) return;
    // Done before the area test, so the item turns on its way to the face as well.
    FaceThePointer(eventData->position);
    if (!isInsideCol) return;
    if (IsTool())
        Rub(eventData->position);
    else
        Wipe();
}

void MakeupItem::FaceThePointer(Engine::Vector2 pointer) {
    if (!config_.mirrorsOnLeftHalf) return;
    // On a screen 1080 wide the middle is 540: x = 539 turns the item by 180 degrees, x = 540
    // leaves it at 0.
    const bool leftHalf = pointer.x < static_cast<float>(Engine::Screen::width() / 2);
    transform()->localEulerAngles = {0, leftHalf ? 180.f : 0.f, 0};
}

void MakeupItem::Rub(Engine::Vector2 pointer) {
    if (glitter) glitter->Play();
    PlayUseSoundIfIdle();
    if (config_.rubsWithAnimator) {
        lastDragPos_ = pointer;
        rubbedAtFrame_ = Engine::Time::frameCount();
    }
    if (Engine::Image* face = layer()) {
        // Comparing before and after makes the girl cheer only on the step that reaches full. With
        // a step of 0.015 a layer starting at 0 gets there on step 67; step 68 finds it full
        // already.
        const bool wasFull = face->color.a >= 1.f;
        SetImageAlpha(face, face->color.a + fadeAmountOnDrag);
        if (!wasFull && face->color.a >= 1.f) GirlReaction::Cheer();  // the colour is full
    }
    SetIdle(false);
}

void MakeupItem::Wipe() {
    Engine::Image* face = layer();
    // A clear layer ends the wipe before the sound, so rubbing a clean face stays silent. At 0.007
    // a step, a full layer takes about 143 steps to clear.
    if (!face || face->color.a <= 0.f) return;
    PlayUseSoundIfIdle();
    SetImageAlpha(face, face->color.a - fadeAmountOnDrag);
}

void MakeupItem::PlayUseSoundIfIdle() {
    // Drag steps come in quick succession; without the channel test each one would start the sound
    // anew.
    if (Sound() && !Sound()->IsPlaying(0)) UseSound::Play(useSoundsNames);
}

void MakeupItem::SetIdle(bool resting) {
    if (config_.rubsWithAnimator && animator_) animator_->SetBool("idle", resting);
}

void MakeupItem::CheckStopMove() {
    // A pointer away from the last rubbed position means the finger is moving, so the mark stays
    // and the next frame checks again.
    if (Engine::Vector2::Distance(Engine::Input::mousePosition(), lastDragPos_) > 0.01f) return;
    if (Sound()) Sound()->Stop(0);
    SetIdle(true);
    rubbedAtFrame_ = -1;
}

void MakeupItem::ReleaseItem(Engine::PointerEventData* eventData) {
    // Set before the base release, so an exit contact that follows from it is already ignored.
    released_ = true;
    ZoomTo(ZoomMode::Original);
    ItemUser::ReleaseItem(eventData);
}

}  // namespace TuvoCore
