#include <algorithm>
#include <cmath>
#include <string>

#include "engine/assets/Resources.h"
#include "engine/base/Log.h"
#include "engine/base/Screen.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/Collider2D.h"
#include "engine/ui/Focusable.h"
#include "engine/ui/ParticleSystem.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/ScrollRect.h"
#include "localization/FlipLayout.h"
#include "play/girl/Blink.h"
#include "play/girl/ChosenGirl.h"
#include "play/girl/GirlFocus.h"
#include "play/girl/GirlReaction.h"
#include "play/stage/GamePlayManager.h"
#include "play/stage/GraphicIgnoreRaycast.h"
#include "play/stage/StartAgainButton.h"
#include "play/stage/UndoButton.h"
#include "play/stage/WornItemPicker.h"
#include "play/strip/ContentTouchManager.h"
#include "play/strip/PullHint.h"
#include "play/strip/StripTiles.h"
#include "scenes/PlayContent.h"
#include "scenes/SceneBuilders.h"
#include "scenes/SceneParts.h"
#include "tables/ArtCatalog.h"

namespace TuvoCore {

namespace SceneBuilders {

namespace {

using Engine::GameObject;
using Engine::Vector2;

// Where the stage puts the background and the character at each body zoom, in reference
// units from the stage's centre. Half body is what the scene shows when it opens.
struct StageLayout {
    float stripHeight;
    // Full body: she fills the stage from this far below its top edge down to the strip.
    float fullBodyTopClear;
    Vector2 halfBodyPosition;
    float halfBodyScale;
    Vector2 bgFullPosition;
    float bgFullScale;
    Vector2 bgHalfPosition;
    float bgHalfScale;
};
// Portrait: the top buttons take the top 200 units; her head and upper body fill the screen
// at 2.3, a hat's brim clear of the buttons down the sides. Landscape: the buttons stand
// beside her, so she may use nearly the whole height, keeping room over her head for a hat.
constexpr StageLayout kPortrait = {240, 200, {0, -300}, 2.3f, {0, -84}, 1.2f, {0, -150}, 1.25f};
constexpr StageLayout kLandscape = {200, 75, {0, -225}, 1.45f, {0, 0}, 1.f, {0, -100}, 1.25f};
// Of her 1000 units of height about 905 are drawn (hair top to shoes), centred 12 units below
// the middle of the picture.
constexpr float kDrawnHeight = 905;
constexpr float kDrawnCentreBelowMiddle = 12;
constexpr float kFullBodyMargin = 10;
// The middle of the face (between the eyes and the mouth), in the body's units.
constexpr Vector2 kFaceCentre{0, 225};
constexpr Vector2 kCentre{0.5f, 0.5f};

GameObject* Layer(const std::string& name, GameObject* character, const ArtCatalog::Placement& at) {
    return SceneParts::MakeNode(name, character, kCentre, {at.x, at.y}, {at.width, at.height});
}

// A face layer: no colour on it yet (transparent) and the tagged area the makeup tools rub on.
Engine::Image* FaceLayer(const std::string& name, GameObject* character, const ArtCatalog::Placement& at,
                         const char* tag) {
    GameObject* node = Layer(name, character, at);
    auto* image = node->AddComponent<Engine::Image>();
    image->color = {1, 1, 1, 0};
    node->tag = tag;
    node->AddComponent<Engine::Collider2D>();
    return image;
}

// A slot a wearable fills: hidden until something is worn, with its tagged area.
Engine::Image* Slot(const std::string& name, GameObject* character, const ArtCatalog::Placement& at, const char* tag) {
    GameObject* node = Layer(name, character, at);
    auto* image = node->AddComponent<Engine::Image>();
    image->SetEnabled(false);
    node->tag = tag;
    node->AddComponent<Engine::Collider2D>();
    return image;
}

// A slot whose small art would make a small target: its tagged area is `area` instead.
Engine::Image* SlotWithDropArea(const std::string& name, GameObject* character, const ArtCatalog::Placement& at,
                                const ArtCatalog::Placement& area, const char* tag) {
    Engine::Image* slot = Slot(name, character, at, tag);
    auto* collider = slot->gameObject()->GetComponent<Engine::Collider2D>();
    collider->useRectTransformRect = false;
    collider->size = {area.width, area.height};
    collider->offset = {area.x - at.x, area.y - at.y};
    return slot;
}

// The items find her areas through the controller.
void HandOver(GamePlayManager* manager, BodyArea area, Engine::Component* part) {
    manager->bodyAreas[static_cast<size_t>(area)] = part->gameObject();
}

Engine::Image* Art(const std::string& name, GameObject* character, const ArtCatalog::Placement& at) {
    return Layer(name, character, at)->AddComponent<Engine::Image>();
}

// Her closed lids over the eye layers, shown for a moment now and then.
void AddBlink(GameObject* character) {
    Engine::Image* lids = Art("blink", character, ArtCatalog::Slot::kEyes);
    lids->SetEnabled(false);
    lids->gameObject()->AddComponent<Blink>()->lidsPathFormat = ArtCatalog::kCharacterBlinkPath;
}

// A named child that a placed wearable (hat, sunglasses, hair clip) activates where it lands.
void PlacedChild(const std::string& name, GameObject* character, const ArtCatalog::Placement& at) {
    Art(name, character, at)->gameObject()->SetActive(false);
}

bool UsesBigLips() { return ArtCatalog::kCharacters[ChosenGirl::Read(ArtCatalog::kCharacterCount) - 1].bigLips; }

// The character node, its layers back to front.
GameObject* BuildCharacter(GameObject* stage, const StageLayout& layout, GamePlayManager* manager) {
    namespace S = ArtCatalog::Slot;
    GameObject* character = SceneParts::MakeNode("character", stage, kCentre, layout.halfBodyPosition,
                                                 {ArtCatalog::kCharacterWidth, ArtCatalog::kCharacterHeight});
    character->transform()->localScale = {layout.halfBodyScale, layout.halfBodyScale, 1};
    // The girl is looked at, never touched: touches go through to what is behind.
    character->AddComponent<GraphicIgnoreRaycast>();
    manager->character = character;

    using A = BodyArea;
    HandOver(manager, A::Wings, Slot("wings", character, S::kWings, "Wings"));
    manager->characterImage = Art("body", character, S::kBody);
    HandOver(manager, A::Bottom, Slot("bottom", character, S::kBottom, "DressBottom"));
    HandOver(manager, A::Top, Slot("top", character, S::kTop, "DressTop"));
    HandOver(manager, A::Waist, Slot("waist", character, S::kWaist, "Waist"));
    manager->characterHandsImage = Art("hands", character, S::kHands);
    HandOver(manager, A::Necklace,
             SlotWithDropArea("necklace", character, S::kNecklace, S::kNecklaceDropArea, "Neckless"));
    HandOver(manager, A::Eyes, Slot("eyeColor", character, S::kEyes, "Eyes"));
    HandOver(manager, A::EyeShadow, FaceLayer("eyeShadow", character, S::kEyes, "EyeShadow"));
    manager->defaultEyelashesImage = Art("eyelashes", character, S::kEyes);
    HandOver(manager, A::Eyelashes, FaceLayer("mascara", character, S::kEyes, "Eyelashes"));
    AddBlink(character);
    HandOver(manager, A::Cheek, FaceLayer("blush", character, S::kCheeks, "Cheek"));
    manager->lipsImage = FaceLayer("lipstick", character, UsesBigLips() ? S::kLipsBig : S::kLipsSmall, "Lips");
    HandOver(manager, A::Lips, manager->lipsImage.get());
    Engine::Image* hair = Art("hair", character, S::kHair);
    hair->gameObject()->tag = "Hair";
    hair->gameObject()->AddComponent<Engine::Collider2D>();
    manager->hairImage = hair;
    HandOver(manager, A::Hair, hair);
    HandOver(manager, A::Earrings,
             SlotWithDropArea("earrings", character, S::kEarrings, S::kEarringsDropArea, "Earings"));
    HandOver(manager, A::HairAccessory, Slot("hairAccessory", character, S::kHairAccessory, "HairAccessory"));
    // A clip in her hair shows over a hat; whatever is placed last comes to the front.
    PlacedChild("hat", character, S::kHat);
    PlacedChild("sikot", character, S::kHairClip);
    PlacedChild("sunglasses", character, S::kSunglasses);
    GameObject* glitter = SceneParts::MakeNode("glitter", character, kCentre, {0, 0}, {0, 0});
    glitter->AddComponent<Engine::ParticleSystem>()->sprite = Engine::Resources::LoadSprite(ArtCatalog::Ui::kSparkle);
    GameObject* dropArea = Layer("dropArea", character, S::kDropArea);
    dropArea->tag = "DropArea";
    HandOver(manager, A::DropArea, dropArea->AddComponent<Engine::Collider2D>());

    manager->faceZoomTarget = SceneParts::MakeNode("faceZoomTarget", character, kCentre, kFaceCentre, {0, 0});
    return character;
}

// A node that marks where a zoom puts the background or the character.
Engine::Ref<GameObject> ZoomTarget(const std::string& name, GameObject* stage, Vector2 position, float scale) {
    GameObject* target = SceneParts::MakeNode(name, stage, kCentre, position, {0, 0});
    target->transform()->localScale = {scale, scale, 1};
    return target;
}

// At full body she fills the height between the top clearance and the strip, on every screen
// shape (the stage is taller in units on a 4:3 tablet than on a phone), never wider than it.
Engine::Ref<GameObject> FullBodyTarget(GameObject* stage, const StageLayout& layout, Vector2 stageSize) {
    const float top = stageSize.y / 2 - layout.fullBodyTopClear;
    const float bottom = -stageSize.y / 2 + layout.stripHeight + kFullBodyMargin;
    const float scale = std::min((top - bottom) / kDrawnHeight, stageSize.x / ArtCatalog::kCharacterWidth);
    const Vector2 at{0, (top + bottom) / 2 + kDrawnCentreBelowMiddle * scale};
    return ZoomTarget("characterTargetFullBody", stage, at, scale);
}

// The stage's size in reference units: the screen as the canvas scaler will divide it.
Vector2 StageSize(GameObject* panel) {
    const Vector2 screen{static_cast<float>(Engine::Screen::width()), static_cast<float>(Engine::Screen::height())};
    const auto* scaler = panel->parent() ? panel->parent()->GetComponent<Engine::CanvasScaler>() : nullptr;
    const float factor = scaler ? scaler->ComputeScaleFactor(screen.x, screen.y, Engine::Screen::dpi()) : 1.f;
    return factor > 0 ? Vector2{screen.x / factor, screen.y / factor} : screen;
}

// The layout's scale, or more where a screen longer or wider than the reference would leave
// bare edges beside a background of `size` centred at `position`.
float CoveringScale(Vector2 stage, Vector2 size, Vector2 position, float scale) {
    if (size.x <= 0 || size.y <= 0) return scale;
    const float byWidth = (stage.x / 2 + std::abs(position.x)) / (size.x / 2);
    const float byHeight = (stage.y / 2 + std::abs(position.y)) / (size.y / 2);
    return std::max({scale, byWidth, byHeight});
}

void BuildStage(GameObject* panel, const StageLayout& layout, GamePlayManager* manager) {
    GameObject* stage = Engine::GameObject::Create("screen", panel);
    stage->transform()->Stretch();
    manager->screen = stage;
    Engine::Image* bg = SceneParts::MakeBackground(stage, ArtCatalog::Backgrounds::kPlay);
    const Vector2 stageSize = StageSize(panel);
    const Vector2 bgSize = bg->transform()->sizeDelta;
    const float fullScale = CoveringScale(stageSize, bgSize, layout.bgFullPosition, layout.bgFullScale);
    const float halfScale = CoveringScale(stageSize, bgSize, layout.bgHalfPosition, layout.bgHalfScale);
    bg->transform()->anchoredPosition = layout.bgHalfPosition;
    bg->transform()->localScale = {halfScale, halfScale, 1};
    manager->bg = bg->gameObject();
    BuildCharacter(stage, layout, manager);
    manager->bgTargets = {ZoomTarget("bgTargetFullBody", stage, layout.bgFullPosition, fullScale),
                          ZoomTarget("bgTargetHalfBody", stage, layout.bgHalfPosition, halfScale)};
    manager->characterTargets = {
        FullBodyTarget(stage, layout, stageSize),
        ZoomTarget("characterTargetHalfBody", stage, layout.halfBodyPosition, layout.halfBodyScale)};
}

// A clear area over the whole stage, under the strip and the buttons: a press on what the girl
// wears picks it up again.
// The girl is a stop of the focus ring all the same: taps on her reach this area.
void BuildTakeOffArea(GameObject* panel, GameObject* character) {
    GameObject* area = Engine::GameObject::Create("takeOffArea", panel);
    area->transform()->Stretch();
    area->AddComponent<Engine::Image>()->color = {1, 1, 1, 0};
    area->AddComponent<WornItemPicker>();
    auto* focusable = character->AddComponent<Engine::Focusable>();
    focusable->tapsReach = area;
    // Her head and body, about the height of the buttons beside her: the node itself is far
    // bigger than the screen when she is shown to the waist.
    focusable->area = SceneParts::MakeNode("focusArea", character, kCentre, {0, 60}, {500, 900})->transform();
    character->AddComponent<GirlFocus>();
}

// The strip: a panel along the bottom with a horizontal scroll view of thumbnails.
void BuildStrip(GameObject* panel, const StageLayout& layout, GamePlayManager* manager) {
    GameObject* strip = Engine::GameObject::Create("scrollPanel", panel);
    Engine::RectTransform* rect = strip->transform();
    rect->anchorMin = {0, 0};
    rect->anchorMax = {1, 0};
    rect->pivot = {0.5f, 0};
    // A little past the screen's bottom edge, so no row of pixels under it is left uncovered
    // whatever the screen's size rounds to.
    constexpr float kBleed = 4;
    rect->anchoredPosition = {0, -kBleed};
    rect->sizeDelta = {0, layout.stripHeight + kBleed};
    auto* background = strip->AddComponent<Engine::Image>();
    background->sprite = Engine::Resources::LoadSprite(ArtCatalog::Ui::kStripPanel);

    GameObject* viewport = Engine::GameObject::Create("viewport", strip);
    viewport->transform()->Stretch();
    viewport->AddComponent<Engine::RectMask2D>();

    // The thumbnails' tiles, drawn under them (StripTiles keeps the row where the content is).
    GameObject* tileRow = Engine::GameObject::Create("tiles", viewport);

    GameObject* content = Engine::GameObject::Create("content", viewport);
    Engine::RectTransform* contentRect = content->transform();
    contentRect->anchorMin = {0, 0};
    contentRect->anchorMax = {0, 1};
    contentRect->pivot = {0, 0.5f};
    contentRect->anchoredPosition = {0, 0};
    contentRect->sizeDelta = {0, 0};

    auto* scroll = strip->AddComponent<Engine::ScrollRect>();
    scroll->content = contentRect;
    scroll->viewport = viewport->transform();
    scroll->horizontal = true;
    scroll->vertical = false;
    // After the scroll view, so the scroll view has begun a drag before a pull switches it off.
    strip->AddComponent<ContentTouchManager>();
    // Last, so the tiles follow the content after the scroll view has moved it this frame.
    auto* tiles = strip->AddComponent<StripTiles>();
    tiles->content = contentRect;
    tiles->row = tileRow->transform();
    tiles->tile = Engine::Resources::LoadSprite(ArtCatalog::kThumbTilePath);

    manager->scrollPanel = strip;
    manager->itemsContent = contentRect;
    manager->backForToggleDownTarget = SceneParts::MakeNode("backForToggleDownTarget", panel, {0.5f, 0},
                                                            {0, -layout.stripHeight - 60}, {0, 0}, {0.5f, 0});
}

template <typename F>
void Bind(Engine::Button* button, GamePlayManager* manager, F action) {
    Engine::Ref<GamePlayManager> ref(manager);
    button->onClick.Add([ref, action] {
        if (GamePlayManager* m = ref.get()) (m->*action)();
    });
}

// The buttons along the top, in a column down each side: her head, with a hat on it, fills the
// middle at every zoom, so nothing stands over it. Start is the left (the right when reading
// right to left: FlipLayout mirrors the anchors). A new top button takes the next free row of
// a side here.
enum class Side { Start, End };
struct TopButton {
    const char* name;
    Side side;
    int row;  // from the top
};
constexpr TopButton kTopButtons[] = {
    {"homeButton", Side::Start, 0}, {"startAgainButton", Side::Start, 1}, {"undoButton", Side::Start, 2},
    {"cameraButton", Side::End, 0}, {"musicButton", Side::End, 1},
};
constexpr float kButtonInset = 110;  // from the screen's edges to a corner button's middle
constexpr float kTopRowStep = 250;

struct Place {
    Vector2 anchor;
    Vector2 position;
};
Place TopButtonPlace(const std::string& name) {
    for (const TopButton& b : kTopButtons)
        if (name == b.name) {
            const bool start = b.side == Side::Start;
            return {{start ? 0.f : 1.f, 1},
                    {start ? kButtonInset : -kButtonInset, -kButtonInset - kTopRowStep * b.row}};
        }
    Engine::Log::Error("Play screen: no place for the top button " + name);
    return {{0, 1}, {kButtonInset, -kButtonInset}};
}

Engine::Button* MakeTopButton(const char* name, GameObject* panel, const char* sprite) {
    const Place at = TopButtonPlace(name);
    return SceneParts::MakeButton(name, panel, sprite, at.anchor, at.position);
}

void BuildButtons(GameObject* panel, const StageLayout& layout, GamePlayManager* manager) {
    namespace Ui = ArtCatalog::Ui;
    const float aboveStrip = layout.stripHeight + kButtonInset;
    Engine::Button* home = MakeTopButton("homeButton", panel, Ui::kHomeButton);
    Engine::Button* camera = MakeTopButton("cameraButton", panel, Ui::kCameraButton);
    Engine::Button* zoom =
        SceneParts::MakeButton("zoomInButton", panel, Ui::kZoomOutButton, {0, 0}, {kButtonInset, aboveStrip});
    Engine::Button* category =
        SceneParts::MakeButton("categoryButton", panel, Ui::kCategoryButton, {1, 0}, {-kButtonInset, aboveStrip});
    Bind(home, manager, &GamePlayManager::HomeScreen);
    Bind(camera, manager, &GamePlayManager::Snapshot);
    Bind(zoom, manager, &GamePlayManager::ZoomToModeFromButton);
    Bind(category, manager, &GamePlayManager::OpenCategoryWindow);
    manager->homeButton = home->gameObject();
    manager->cameraButton = camera->gameObject();
    manager->zoomInButton = zoom;
    manager->categoryButton = category;
    manager->zoomButtonSprites = {Engine::Resources::LoadSprite(Ui::kZoomInButton),
                                  Engine::Resources::LoadSprite(Ui::kZoomOutButton)};
    Engine::Button* undo = MakeTopButton("undoButton", panel, Ui::kUndoButton);
    undo->gameObject()->AddComponent<UndoButton>();
    // The arrow points back, which right to left is the other way.
    if (TuvoCore::FlipLayout::IsRightToLeft()) TuvoCore::FlipLayout::MirrorPicture(*undo->transform());
    const Place music = TopButtonPlace("musicButton");
    SceneParts::MakeMusicButton(panel, music.anchor, music.position);
}

// Held for a second it undresses the girl, with a ring filling round while held and confetti
// when it is full. Under the home button, away from her head.
void BuildStartAgain(GameObject* panel) {
    const Place at = TopButtonPlace("startAgainButton");
    Engine::Image* button =
        SceneParts::MakeImage("startAgainButton", panel, ArtCatalog::Ui::kStartAgainButton, at.anchor, at.position);
    auto* startAgain = button->gameObject()->AddComponent<StartAgainButton>();
    // Held down by Enter as by a finger.
    button->gameObject()->AddComponent<Engine::Focusable>();
    const Vector2 size = button->transform()->sizeDelta;
    Engine::Image* ring = SceneParts::MakeImage("holdRing", button->gameObject(), ArtCatalog::Ui::kHoldRing, kCentre,
                                                {0, 0}, {size.x * 1.3f, size.y * 1.3f});
    ring->type = Engine::Image::Type::Filled;
    ring->fillMethod = Engine::Image::FillMethod::Radial360;
    ring->raycastTarget = false;
    GameObject* confetti = SceneParts::MakeNode("confetti", button->gameObject(), kCentre, {0, 0}, {0, 0});
    auto* burst = confetti->AddComponent<Engine::ParticleSystem>();
    burst->sprite = Engine::Resources::LoadSprite(ArtCatalog::Ui::kConfetti);
    burst->minSpeed = 250, burst->maxSpeed = 700;
    burst->minSize = 18, burst->maxSize = 36;
    burst->minLifetime = 0.8f, burst->maxLifetime = 1.4f;
    burst->gravity = 600;
    burst->maxAngularVelocity = 360;
    burst->minColor = {1, 0.5f, 0.7f, 1};
    burst->maxColor = {0.6f, 0.9f, 1, 1};
    startAgain->ring = ring;
    startAgain->celebration = burst;
    startAgain->soundName = ArtCatalog::Sounds::kCelebrate[0];
}

// Over everything, taking no touch: a ghost of a thumbnail with the hand's fingertip on it.
void BuildPullHint(GameObject* panel) {
    GameObject* node = SceneParts::MakeNode("pullHint", panel, kCentre, {0, 0}, {0, 0});
    auto* ghost = SceneParts::MakeNode("item", node, kCentre, {0, 0}, {ArtCatalog::kThumbSize, ArtCatalog::kThumbSize})
                      ->AddComponent<Engine::Image>();
    ghost->raycastTarget = false;
    GameObject* handNode = SceneParts::MakeNode("hand", node, kCentre, {0, 0}, {0, 0}, {0.5f, 1.f});
    auto* hand = handNode->AddComponent<Engine::Image>();
    hand->sprite = Engine::Resources::LoadSprite(ArtCatalog::Ui::kHintHand);
    if (hand->sprite) hand->SetNativeSize();
    hand->raycastTarget = false;
    auto* hint = panel->AddComponent<PullHint>();
    hint->hint = node->transform();
    hint->item = ghost;
}

}  // namespace

void BuildPlay(Engine::Scene&) {
    const StageLayout& layout = SceneParts::IsLandscape() ? kLandscape : kPortrait;
    GameObject* panel = SceneParts::MakeScreen("PlayScreen");
    // Right to left, the corner buttons swap sides; the stretched stage and strip stay.
    panel->AddComponent<TuvoCore::FlipLayout>();
    auto* manager = panel->AddComponent<GamePlayManager>();
    manager->panelParams = PlayContent::MakePanelParams();
    manager->characterParams = PlayContent::MakeCharacterParams();
    manager->firstItemTemplate = PlayContent::ThumbnailTemplate();
    // Over the zoomed stage and the strip, at the screen's own scale.
    manager->itemsLayer = panel;
    manager->spongeThumb = Engine::Resources::LoadSprite(ArtCatalog::kSpongeThumbPath);
    manager->snapshotClickSoundNames = {ArtCatalog::Sounds::kCameraShutter};
    // After the manager, so the stage is dressed for the girl before her kept look goes on.
    panel->AddComponent<LookKeeper>()->parts = PlayContent::MakeLookParts(UsesBigLips());
    BuildStage(panel, layout, manager);
    BuildTakeOffArea(panel, manager->character.get());
    auto* reaction = panel->AddComponent<GirlReaction>();
    reaction->character = manager->character;
    for (const char* clip : ArtCatalog::Sounds::kGirlHappy) reaction->soundNames.push_back(clip);
    BuildStrip(panel, layout, manager);
    BuildButtons(panel, layout, manager);
    BuildStartAgain(panel);
    BuildPullHint(panel);
}

}  // namespace SceneBuilders

}  // namespace TuvoCore
