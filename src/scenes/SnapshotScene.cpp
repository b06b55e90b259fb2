#include <algorithm>
#include <string>
#include <vector>

#include "core/FitContentToScreen.h"
#include "engine/assets/Resources.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/ParticleSystem.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/ScrollRect.h"
#include "localization/FlipLayout.h"
#include "play/gallery/GallerySwipe.h"
#include "play/girl/ChosenGirl.h"
#include "play/stage/GamePlayManager.h"
#include "play/studio/PhotoPose.h"
#include "play/studio/SnapshotManager.h"
#include "play/studio/StickerSource.h"
#include "play/studio/StudioManager.h"
#include "scenes/OverlayTemplates.h"
#include "scenes/SceneBuilders.h"
#include "scenes/SceneParts.h"
#include "shell/EndSessionLayout.h"
#include "tables/ArtCatalog.h"

namespace TuvoCore {

namespace SceneBuilders {
namespace {

using Engine::GameObject;
using Engine::Vector2;

// Layout numbers in reference units (1080 x 1920 portrait, 1920 x 1080 landscape).
struct SnapshotLayout {
    Vector2 framePosition;
    float frameScale;
    Vector2 buttonAnchor;
    Vector2 snapshotButtonPosition;
    Vector2 playAgainButtonPosition;
    // The studio's rows of choices, from the screen's centre: a row or a column each.
    Vector2 backdropsPosition;
    bool backdropsInColumn;
    Vector2 framesPosition;
    bool framesInColumn;
    // The sticker strip: its middle and size.
    Vector2 stickersPosition;
    Vector2 stickersSize;
};
// Portrait: the frame stays below the padlock and star column and above the two buttons; the
// frames to choose from stand in a row between the padlock and the speaker, the backdrops in
// a row between the photo and the buttons, the stickers between the frames and the photo.
constexpr SnapshotLayout kPortrait{{0, 40}, 0.94f,    {0.5f, 0}, {-190, 250}, {190, 250}, {0, -510},
                                   false,   {0, 830}, false,     {110, 665},  {820, 120}};
// Landscape: the frame sits midway between the for-parents button's column (about 260 units
// from the left edge) and the buttons' column (420 from the right edge), so on a 4:3 tablet
// its corner stays clear of the padlock; the backdrops stand in a column to its left, the
// frames in one to its right, the stickers in a row under it.
constexpr SnapshotLayout kLandscape{{-80, 30}, 0.8f,      {1, 0.5f}, {-300, 160}, {-300, -160}, {-490, 30},
                                    true,      {305, 30}, true,      {-80, -460}, {720, 110}};
constexpr float kBackdropChoiceSize = 100;
constexpr float kBackdropChoiceStep = 112;
constexpr float kBackdropChoiceStepInColumn = 104;
constexpr Vector2 kFrameChoiceSize{96, 120};
constexpr float kFrameChoiceStep = 136;
constexpr float kStickerSize = 140;       // on the photo, at first
constexpr float kStickerChoiceSize = 96;  // on the strip
constexpr float kStickerChoiceStep = 108;

constexpr Vector2 kCentre{0.5f, 0.5f};
constexpr Vector2 kFrameSize{800, 1000};
constexpr Vector2 kPhotoSize{680, 880};
constexpr float kButtonSize = 240;
constexpr float kTickSize = 320;
constexpr float kCornerButtonSize = 180;
constexpr float kCornerInset = 130;

// The carried girl arrives at scale 0.26 (SnapshotManager), 555 units above the centre of the node that
// receives her. That node is scaled and lowered so she stands whole inside the photo area.
constexpr float kCharacterArrivalHeight = 555;
constexpr float kCharacterArrivalScale = 0.26f;
constexpr float kPhotoZoom = 3.2f;
constexpr float kCharacterCentreInPhoto = -10;

const Engine::Color kPhotoBackground{1.f, 0.95f, 0.97f, 1};

Engine::Image* Picture(const std::string& name, GameObject* parent, const char* sprite, Vector2 size) {
    Engine::Image* image = SceneParts::MakeImage(name, parent, sprite, kCentre, {0, 0}, size);
    image->raycastTarget = false;
    return image;
}

// The frame: the masked photo area that receives the character, with the frame art over it.
void AddFrame(SnapshotManager& manager, GameObject* panel, const SnapshotLayout& layout) {
    GameObject* frame = SceneParts::MakeNode("frame", panel, kCentre, layout.framePosition, kFrameSize);
    frame->transform()->localScale = {layout.frameScale, layout.frameScale, 1};
    // A plain rectangle: the frame's ring covers its corners, and it stretches without seams.
    Engine::Image* photo = Picture("photo", frame, ArtCatalog::Ui::kWhite, kPhotoSize);
    photo->color = kPhotoBackground;
    photo->gameObject()->AddComponent<Engine::RectMask2D>();
    const float lift = kCharacterCentreInPhoto - kCharacterArrivalHeight * kPhotoZoom;
    GameObject* mask = SceneParts::MakeNode("frameMask", photo->gameObject(), kCentre, {0, lift}, {0, 0});
    mask->transform()->localScale = {kPhotoZoom, kPhotoZoom, 1};
    // Sliced, so a frame posed taller for the picture keeps its corners and hearts.
    // The studio's scene behind her: in the girl's node, first, so it scales with her when the
    // picture is posed taller and still covers the photo.
    Engine::Image* backdrop =
        Picture("backdrop", mask, ArtCatalog::Ui::kWhite, {kPhotoSize.x / kPhotoZoom, kPhotoSize.y / kPhotoZoom});
    backdrop->transform()->anchoredPosition = {0, -lift / kPhotoZoom};
    backdrop->SetEnabled(false);
    // The stickers, over her (the snapshot moves them over the girl when she arrives).
    GameObject* stickers = SceneParts::MakeNode("stickers", mask, kCentre, {0, -lift / kPhotoZoom}, {0, 0});
    Engine::Image* art = Picture("frameArt", frame, ArtCatalog::Ui::kSnapshotFrame, {0, 0});
    art->type = Engine::Image::Type::Sliced;
    art->transform()->Stretch();
    auto* studio = photo->gameObject()->AddComponent<StudioManager>();
    studio->backdrop = backdrop;
    studio->frameArt = art;
    studio->stickerLayer = stickers->transform();
    studio->stickerSize = kStickerSize / kPhotoZoom;
    // Swiping the photo goes through the backdrops: the next comes in from the reading side.
    photo->raycastTarget = true;
    auto* swipe = photo->gameObject()->AddComponent<GallerySwipe>();
    const int next = TuvoCore::FlipLayout::IsRightToLeft() ? 1 : -1;
    Engine::Ref<StudioManager> ref(studio);
    swipe->onSwipe.Add([ref, next](int direction) {
        if (ref) ref->StepBackdrop(direction == next ? 1 : -1);
    });
    auto* pose = frame->AddComponent<PhotoPose>();
    pose->frame = frame->transform();
    pose->photo = photo->transform();
    pose->subject = mask->transform();
    pose->border = (kFrameSize.y - kPhotoSize.y) / 2;
    pose->subjectWidth = ArtCatalog::kCharacterWidth * kCharacterArrivalScale * kPhotoZoom;
    pose->layoutScale = layout.frameScale;
    manager.photoPose = pose;
    manager.frame = frame;
    manager.frameMask = mask;
    manager.characterAnimFrame = frame;
    manager.studio = studio;
}

// One choice: its picture as a button, and the mark shown while it is chosen.
Engine::Button* Choice(GameObject* row, const std::string& name, const std::string& sprite, Vector2 at, Vector2 size,
                       std::vector<Engine::Ref<GameObject>>& marks) {
    Engine::Button* button = SceneParts::MakeButton(name, row, sprite, kCentre, at, size);
    const float ring = std::max(size.x, size.y) * 1.22f;
    Engine::Image* mark = Picture("chosen", button->gameObject(), ArtCatalog::Studio::kChosenRing, {ring, ring});
    mark->gameObject()->SetActive(false);
    marks.push_back(mark->gameObject());
    return button;
}

Vector2 Slot(int i, int count, float step, bool column) {
    const float offset = (static_cast<float>(i) - static_cast<float>(count - 1) / 2) * step;
    return column ? Vector2{0, -offset} : Vector2{offset, 0};
}

void AddStudioChoices(SnapshotManager& manager, GameObject* panel, const SnapshotLayout& layout) {
    namespace S = ArtCatalog::Studio;
    StudioManager* studio = manager.studio.get();
    studio->character = ChosenGirl::Read(ArtCatalog::kCharacterCount);
    Engine::Ref<StudioManager> ref(studio);
    GameObject* backdrops = SceneParts::MakeNode("backdrops", panel, kCentre, layout.backdropsPosition, {0, 0});
    const float backdropStep = layout.backdropsInColumn ? kBackdropChoiceStepInColumn : kBackdropChoiceStep;
    for (int i = 0; i < S::kBackdropCount; ++i) {
        studio->backdropPaths.push_back(i == 0 ? std::string() : GamePlayManager::FormatPath(S::kBackdropPath, i));
        Engine::Button* b = Choice(backdrops, std::string("backdrop_") + S::kBackdropNames[i],
                                   GamePlayManager::FormatPath(S::kBackdropThumbPath, i),
                                   Slot(i, S::kBackdropCount, backdropStep, layout.backdropsInColumn),
                                   {kBackdropChoiceSize, kBackdropChoiceSize}, studio->backdropMarks);
        b->onClick.Add([ref, i] {
            if (ref) ref->ChooseBackdrop(i);
        });
    }
    GameObject* frames = SceneParts::MakeNode("frames", panel, kCentre, layout.framesPosition, {0, 0});
    for (int i = 0; i < S::kFrameCount; ++i) {
        studio->framePaths.push_back(i == 0 ? std::string(ArtCatalog::Ui::kSnapshotFrame)
                                            : GamePlayManager::FormatPath(S::kFramePath, i));
        Engine::Button* b = Choice(
            frames, std::string("frame_") + S::kFrameNames[i], GamePlayManager::FormatPath(S::kFrameThumbPath, i),
            Slot(i, S::kFrameCount, kFrameChoiceStep, layout.framesInColumn), kFrameChoiceSize, studio->frameMarks);
        b->onClick.Add([ref, i] {
            if (ref) ref->ChooseFrame(i);
        });
    }
    // Right to left, a row reads from the right.
    for (GameObject* row : {backdrops, frames}) row->AddComponent<TuvoCore::FlipLayout>();
    manager.hiddenForPicture.push_back(backdrops);
    manager.hiddenForPicture.push_back(frames);
}

// The strip of stickers: a row that scrolls sideways; a sticker pulled out of it goes on the
// photo, a sticker dropped back on it comes off.
void AddStickerStrip(SnapshotManager& manager, GameObject* panel, const SnapshotLayout& layout) {
    namespace S = ArtCatalog::Studio;
    StudioManager* studio = manager.studio.get();
    Engine::Image* strip = SceneParts::MakeImage("stickerStrip", panel, ArtCatalog::Ui::kStripPanel, kCentre,
                                                 layout.stickersPosition, layout.stickersSize);
    strip->type = Engine::Image::Type::Sliced;
    GameObject* viewport = GameObject::Create("viewport", strip->gameObject());
    viewport->transform()->Stretch();
    viewport->AddComponent<Engine::RectMask2D>();
    GameObject* content = GameObject::Create("content", viewport);
    Engine::RectTransform* rect = content->transform();
    rect->anchorMin = {0, 0};
    rect->anchorMax = {0, 1};
    rect->pivot = {0, 0.5f};
    rect->anchoredPosition = {0, 0};
    rect->sizeDelta = {kStickerChoiceStep * S::kStickerCount + kStickerChoiceStep / 2, 0};
    auto* scroll = strip->gameObject()->AddComponent<Engine::ScrollRect>();
    scroll->content = rect;
    scroll->viewport = viewport->transform();
    scroll->horizontal = true;
    scroll->vertical = false;
    for (int k = 1; k <= S::kStickerCount; ++k) {
        const std::string art = GamePlayManager::FormatPath(S::kStickerPath, k);
        studio->stickerPaths.push_back(art);
        Engine::Image* choice = SceneParts::MakeImage("sticker_" + std::to_string(k), content, art, {0, 0.5f},
                                                      {kStickerChoiceStep * (float(k) - 0.25f), 0},
                                                      {kStickerChoiceSize, kStickerChoiceSize});
        auto* source = choice->gameObject()->AddComponent<StickerSource>();
        source->kind = k;
        source->studio = studio;
        source->scroll = scroll;
    }
    studio->stickerStrip = strip->transform();
    studio->handlePath = S::kStickerHandle;
    manager.hiddenForPicture.push_back(strip->gameObject());
}

// A round button inside a holder that pops in from nothing once the character has arrived.
Engine::Button* AddPopInButton(const std::string& name, GameObject* panel, const char* sprite, Vector2 anchor,
                               Vector2 position) {
    GameObject* holder = SceneParts::MakeNode(name + "Holder", panel, anchor, position, {kButtonSize, kButtonSize});
    holder->transform()->localScale = {0, 0, 1};
    Engine::Button* button = SceneParts::MakeButton(name, holder, sprite, kCentre, {0, 0}, {kButtonSize, kButtonSize});
    return button;
}

void AddButtons(SnapshotManager& manager, GameObject* panel, const SnapshotLayout& layout) {
    Engine::Button* snapshot = AddPopInButton("snapshotButton", panel, ArtCatalog::Ui::kCameraButton,
                                              layout.buttonAnchor, layout.snapshotButtonPosition);
    Engine::Button* again = AddPopInButton("playAgainButton", panel, ArtCatalog::Ui::kPlayAgainButton,
                                           layout.buttonAnchor, layout.playAgainButtonPosition);
    Engine::Ref<SnapshotManager> ref(&manager);
    snapshot->onClick.Add([ref] {
        if (ref) ref->PressSnapshotButton();
    });
    again->onClick.Add([ref] {
        if (ref) ref->PressPlayAgainButton();
    });
    manager.snapshotButton = snapshot->gameObject();
    manager.playAgainButton = again->gameObject();
    // In the top corner the parents' padlock leaves free (it stays on the left in every language).
    Engine::Button* music = SceneParts::MakeMusicButton(panel, {1, 1}, {-kCornerInset, -kCornerInset},
                                                        {kCornerButtonSize, kCornerButtonSize});
    manager.hiddenForPicture.push_back(music->gameObject());
}

// Confetti raining from the top of the screen for a few seconds, as a celebration does; then
// the screen stands still and costs nothing.
void AddParticles(SnapshotManager& manager, GameObject* panel) {
    GameObject* g = SceneParts::MakeNode("particles", panel, {0.5f, 1}, {0, 40}, {0, 0});
    auto* p = g->AddComponent<Engine::ParticleSystem>();
    p->sprite = Engine::Resources::LoadSprite(ArtCatalog::Ui::kConfetti);
    p->looping = false;
    p->duration = 3.f;
    p->emissionRate = 30;
    p->burstCount = 40;
    p->maxParticles = 160;
    p->minLifetime = 3.f;
    p->maxLifetime = 5.f;
    p->minSpeed = 120;
    p->maxSpeed = 320;
    p->minSize = 24;
    p->maxSize = 44;
    p->direction = 270;
    p->spread = 70;
    p->shapeRadius = 520;
    p->gravity = 60;
    p->maxAngularVelocity = 180;
    p->minColor = {1.f, 0.55f, 0.7f, 1};
    p->maxColor = {0.6f, 0.85f, 1.f, 1};
    manager.particles = p;
}

// The white flash over everything (it also keeps taps off the screen while it shows), and
// the layer the tick mark appears on.
void AddFlashAndTickLayer(SnapshotManager& manager, GameObject* panel) {
    Engine::Image* flash = SceneParts::MakeImage("whiteScreen", panel, ArtCatalog::Ui::kFlash, kCentre, {0, 0});
    flash->transform()->Stretch();
    flash->gameObject()->SetActive(false);
    GameObject* screen = SceneParts::MakeNode("screen", panel, kCentre, {0, 0}, {0, 0});
    screen->transform()->Stretch();
    manager.whiteScreen = flash->gameObject();
    manager.screen = screen;
    manager.vIcon = Engine::Prefab("vIcon", [](GameObject* parent) {
        return Picture("vIcon", parent, ArtCatalog::Ui::kTick, {kTickSize, kTickSize})->gameObject();
    });
}

void AddEndSessionOverlay() {
    GameObject* g = GameObject::Create("EndSessionLayout");
    g->AddComponent<TuvoCore::EndSessionLayout>()->overlayTemplate = OverlayTemplates::EndSessionOverlay();
}

}  // namespace

void BuildSnapshot(Engine::Scene&) {
    const SnapshotLayout& layout = SceneParts::IsLandscape() ? kLandscape : kPortrait;
    GameObject* panel = SceneParts::MakeScreen("SnapshotScreen");
    // The controller sits beside the canvas, so it ends with the scene and not with a panel
    // that a slide keeps on screen a little longer.
    auto* manager = GameObject::Create("SnapshotManager")->AddComponent<SnapshotManager>();
    manager->mainCanvas = panel->parent()->GetComponent<Engine::Canvas>();
    manager->vSoundName = ArtCatalog::Sounds::kTick;
    manager->failSoundName = ArtCatalog::Sounds::kGateHide;
    for (const char* name : ArtCatalog::Sounds::kCelebrate) manager->endSessionSoundNames.push_back(name);
    Engine::Image* bg = SceneParts::MakeBackground(panel, ArtCatalog::Backgrounds::kSnapshot);
    bg->raycastTarget = false;
    bg->gameObject()->AddComponent<TuvoCore::FitContentToScreen>()->screen = panel->transform();
    // The confetti rains behind the frame: it never covers her face, on screen or in the picture.
    AddParticles(*manager, panel);
    AddFrame(*manager, panel, layout);
    AddButtons(*manager, panel, layout);
    AddStudioChoices(*manager, panel, layout);
    AddStickerStrip(*manager, panel, layout);
    AddFlashAndTickLayer(*manager, panel);
    AddEndSessionOverlay();
}

}  // namespace SceneBuilders

}  // namespace TuvoCore
