#pragma once
#include <array>
#include <string>
#include <vector>

#include "engine/base/Math.h"
#include "engine/base/Ref.h"
#include "engine/raster/Sprite.h"
#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Prefab.h"
#include "engine/scene/Routine.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/ScrollRect.h"
#include "play/items/ItemsInPlay.h"
#include "play/stage/ZoomMode.h"

namespace TuvoCore {

// The controller of the play scene: dresses the stage for the chosen character, fills the item
// strip for the current category, and owns the zoom of the stage. Every in-play item reaches it
// through `instance()`.
class GamePlayManager : public Engine::Component {
public:
    // One category of the strip.
    struct PanelParams {
        float spacingX = 0;
        std::string thumbsAtlasPath;
        std::string thumbsNamesPrefix;  // "{0}" = item number from 1
        bool haveSponge = false;
        Engine::Prefab addingItem;
        Engine::Prefab eraserItem;
        float itemScale = 1.f;
        // Opening the category zooms out to her whole body (clothes, wings).
        bool fullBodyOnOpen = false;
    };
    // One selectable character.
    struct CharacterParams {
        int defaultHair = 1;
        Engine::Vector2 hairOffset{0, 0};
        Engine::Vector2 lipsOffset{0, 0};
        bool bigLips = false;  // fuller lips, with lipstick art of their own
    };

    static constexpr float kZoomTime = 0.5f;

    // "{0}" and "{1}" replaced by the decimal numbers, as the resource paths are written.
    static std::string FormatPath(const std::string& format, int arg0, int arg1 = 0);

    Engine::Vector3 scrollPanelStartPos;
    bool stopScroll = false;
    Engine::Ref<Engine::GameObject> character;
    // Her areas, by BodyArea.
    std::array<Engine::Ref<Engine::GameObject>, kBodyAreaCount> bodyAreas;
    Engine::Ref<Engine::Image> characterHandsImage;
    Engine::Ref<Engine::GameObject> bg;
    Engine::Ref<Engine::GameObject> screen;
    Engine::Ref<Engine::Image> characterImage;
    Engine::Ref<Engine::Image> hairImage;
    Engine::Ref<Engine::Image> lipsImage;
    Engine::Ref<Engine::Image> defaultEyelashesImage;
    Engine::Ref<Engine::RectTransform> itemsContent;
    Engine::SpritePtr spongeThumb;
    Engine::Prefab firstItemTemplate;
    // Parent of the items pulled out of the strip.
    Engine::Ref<Engine::GameObject> itemsLayer;
    Engine::Ref<Engine::GameObject> scrollPanel;
    Engine::Ref<Engine::Button> categoryButton;
    Engine::Ref<Engine::Button> zoomInButton;
    std::array<Engine::SpritePtr, 2> zoomButtonSprites;
    Engine::Ref<Engine::GameObject> homeButton;
    Engine::Ref<Engine::GameObject> cameraButton;
    Engine::Ref<Engine::GameObject> backForToggleDownTarget;
    float snapScrollRelativeSpeed = 100.f;
    std::vector<PanelParams> panelParams;
    std::vector<CharacterParams> characterParams;
    std::array<Engine::Ref<Engine::GameObject>, 2> bgTargets;
    std::array<Engine::Ref<Engine::GameObject>, 2> characterTargets;
    Engine::Ref<Engine::GameObject> faceZoomTarget;
    std::vector<std::string> snapshotClickSoundNames;
    int currentCategory = 0;
    int lastHands = 2;
    ZoomMode originalZoom = ZoomMode::HalfBody;
    static Engine::Ref<GamePlayManager>& instance();
    // The item in hand and the worn thumbnails, for the life of this scene.
    ItemsInPlay itemsInPlay;
    Engine::Vector3 screenStartPos;
    ZoomMode lastZoomMode = ZoomMode::HalfBody;

    void Awake() override;
    void Start() override;
    void OnDestroy() override;

    void BuildPanel(int panelIndex);
    void CreateScrollerItem(Engine::Vector2 anchor, const Engine::SpritePtr& sprite, int itemNumber,
                            const Engine::Prefab& itemUserTemplate, float itemScale);
    void OpenCategoryWindow();
    void LoadCategory(int categoryIndex);
    Engine::Routine LoadCategoryCo(int categoryIndex);
    Engine::Routine SmoothScrollToStart(Engine::Ref<Engine::ScrollRect> scrollView);
    static void MirrorForReadingDirection(Engine::RectTransform* node);
    // The strip's horizontal scroll position of its first items: 0 left to right, 1 right to left.
    static float StripStartPosition();
    void OnEndLoadingScreen(Engine::GameObject* movedObject);
    void Snapshot();
    void HomeScreen();
    // The chosen girl (1-based), read once: the stage is dressed for her and the items use her art.
    int characterIndex() const;
    // Her entry of characterParams (defaults when the table is empty).
    CharacterParams chosenCharacterParams() const;

    void ZoomToMode(ZoomMode mode);
    void ZoomToModeFromButton();
    void StopLastZoom(ZoomMode lastZoomMode, ZoomMode mode);
    Engine::Routine syncCharacterPositionAndScale(bool displayBanner);

private:
    void RegisterEndLoadingScreen();
    void UnregisterEndLoadingScreen();
    void DressStage(int characterIndex);
    void ZoomBody(int m);
    void ZoomFace();
    void ZoomOriginal();
    void ShowZoomButtonSprite(int index);
    // The anchored position of the thumbnail template, read once from a copy of it.
    Engine::Vector2 FirstItemPosition();
    static void AddLocalOffset(Engine::RectTransform* node, Engine::Vector2 offset);

    Engine::EventToken endLoadingToken_ = 0;
    bool endLoadingRegistered_ = false;
    bool firstItemPositionKnown_ = false;
    mutable int characterIndex_ = 0;  // 0: not read yet
    Engine::Vector2 firstItemPosition_{0, 0};
};

}  // namespace TuvoCore
