/*
 * Builds the language chooser screen and wires it to its LanguagesController. The layout is picked
 * once from the orientation at build time; the background, title, grid and corner buttons are then
 * made and stored in the controller's fields. No flag cubes are created here: the controller
 * receives a prefab around BuildCube and an empty grid container to fill. Each cube carries its
 * own FlagCubeController, and the greyed pictures of all cubes share one material kept in the game
 * session.
 */
#include <memory>
#include <string>

#include "core/GameSession.h"
#include "engine/raster/Material.h"
#include "engine/scene/Prefab.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/GridLayoutGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "localization/FlagCubeController.h"
#include "localization/FlipLayout.h"
#include "localization/LocalizedText.h"
#include "scenes/SceneBuilders.h"
#include "scenes/SceneParts.h"
#include "shell/LanguagesController.h"
#include "tables/ArtCatalog.h"

namespace TuvoCore {

namespace SceneBuilders {
namespace {

using Engine::GameObject;
using Engine::Vector2;
using TuvoCore::FlagCubeController;
using TuvoCore::LanguagesController;

// Above every screen, below the popup layer.
constexpr int kChooserSortingOrder = 50;
constexpr Vector2 kCentre{0.5f, 0.5f};
constexpr Vector2 kCubeSize{280, 300};
constexpr Vector2 kFlagSize{200, 134};
constexpr Vector2 kSpacing{36, 40};
constexpr float kCornerButtonSize = 180;
constexpr float kCornerInset = 130;
const Engine::Color kTitleInk{0.30f, 0.17f, 0.36f, 1.f};

// The title hangs from the top edge, so titleY is negative and counts downwards; the container is
// placed from the screen's centre.
struct ChooserLayout {
    int columns;
    Vector2 containerPosition;
    Vector2 containerSize;
    float titleY;
};
// The widths follow from the cube size and spacing: 3 columns take 3 * 280 + 2 * 36 = 912 of 920,
// and 5 take 1544 of 1600. In height, 4 rows take 4 * 300 + 3 * 40 = 1320 of 1380 in portrait, and
// 2 rows take 640 of 700 in landscape. That is room for 12 and 10 cubes; check these sums again
// when changing any of the sizes.
constexpr ChooserLayout kPortrait{3, {0, -80}, {920, 1380}, -230};
constexpr ChooserLayout kLandscape{5, {0, -70}, {1600, 700}, -120};

// Entries that cannot be chosen yet draw their pictures grey, all with one material of the run.
struct ComingSoon {
    Engine::MaterialPtr material;
};
Engine::MaterialPtr ComingSoonMaterial() {
    // A reference into the session's entry, so the assignment below is what stores the material
    // for later calls. A copy here would create a new material for each picture.
    Engine::MaterialPtr& material = TuvoCore::GameSession::Get<ComingSoon>().material;
    if (!material) {
        material = std::make_shared<Engine::Material>("ComingSoon");
        material->desaturate = 1.f;
    }
    return material;
}

// For pictures laid over a button: they ignore touches, so the tap reaches the button underneath.
Engine::Image* Picture(const std::string& name, GameObject* parent, const char* sprite, Vector2 position,
                       Vector2 size = {0, 0}) {
    Engine::Image* image = SceneParts::MakeImage(name, parent, sprite, kCentre, position, size);
    image->raycastTarget = false;
    return image;
}

// An image whose picture the cube sets when it learns its country.
Engine::Image* Slot(const std::string& name, GameObject* parent, Vector2 position, Vector2 size) {
    auto* image = SceneParts::MakeNode(name, parent, kCentre, position, size)->AddComponent<Engine::Image>();
    image->raycastTarget = false;
    return image;
}

// Builds one cube with its parts still blank; the FlagCubeController gets the parts as game
// objects and decides later what they show.
GameObject* BuildCube(GameObject* parent) {
    Engine::Button* button =
        SceneParts::MakeButton("FlagCube", parent, ArtCatalog::Ui::kFlagCube, kCentre, {0, 0}, kCubeSize);
    GameObject* root = button->gameObject();
    auto* cube = root->AddComponent<FlagCubeController>();
    Engine::Image* flag = Slot("flag", root, {0, 45}, kFlagSize);
    // Each new cube starts with the grey material on its flag and name, since the builder does not
    // know yet which country it will hold.
    flag->material = ComingSoonMaterial();
    Engine::Image* name = Slot("text", root, {0, -90}, {180, 60});
    name->material = ComingSoonMaterial();
    // The selected and soon pictures are made after the flag and the name so that they draw on top
    // of them.
    Engine::Image* selected = Picture("selected", root, ArtCatalog::Ui::kFlagSelected, {0, 0}, kCubeSize);
    Engine::Image* soon = Picture("soon", root, ArtCatalog::Ui::kFlagSoon, {0, 0});
    GameObject* count = SceneParts::MakeNode("langsCountText", root, kCentre, {0, -90}, {240, 70});
    auto* countText = count->AddComponent<Engine::Text>();
    countText->fontSize = 40;
    countText->fontStyle = Engine::FontStyle::Bold;
    countText->alignment = Engine::TextAnchor::MiddleCenter;
    countText->color = kTitleInk;
    countText->raycastTarget = false;
    count->AddComponent<TuvoCore::LocalizedText>()->forceRTLInRTLLanguage = true;
    // The count sits at the same spot as the name picture, (0, -90), so it starts hidden to keep
    // the two from overlapping.
    count->SetActive(false);
    cube->flag = flag->gameObject();
    cube->text = name->gameObject();
    cube->button = root;
    cube->selected = selected->gameObject();
    cube->soon = soon->gameObject();
    cube->langsCountText = count;
    // The tap handler is stored on the button, so it holds a Ref and tests it rather than keeping
    // the bare pointer.
    Engine::Ref<FlagCubeController> tapped(cube);
    button->onClick.Add([tapped] {
        if (tapped) tapped->OnTap();
    });
    return root;
}

GameObject* AddTitle(GameObject* panel, const ChooserLayout& layout) {
    GameObject* title = SceneParts::MakeNode("title", panel, {0.5f, 1}, {0, layout.titleY}, {1000, 150});
    auto* text = title->AddComponent<Engine::Text>();
    text->fontSize = 80;
    text->fontStyle = Engine::FontStyle::Bold;
    text->alignment = Engine::TextAnchor::MiddleCenter;
    text->color = kTitleInk;
    text->raycastTarget = false;
    auto* localized = title->AddComponent<TuvoCore::LocalizedText>();
    localized->key = "languages_title";
    localized->forceRTLInRTLLanguage = true;
    return title;
}

GameObject* AddFlagsContainer(GameObject* panel, const ChooserLayout& layout) {
    GameObject* container =
        SceneParts::MakeNode("FlagsContainer", panel, kCentre, layout.containerPosition, layout.containerSize);
    auto* grid = container->AddComponent<Engine::GridLayoutGroup>();
    grid->cellSize = kCubeSize;
    grid->spacing = kSpacing;
    // The row length comes from the layout's column count, not from the container's width, so the
    // container must be wide enough for it. A short set of cubes stays at the top, centred.
    grid->constraint = Engine::GridLayoutGroup::Constraint::FixedColumnCount;
    grid->constraintCount = layout.columns;
    grid->childAlignment = Engine::TextAnchor::UpperCenter;
    return container;
}

Engine::Button* AddCornerButton(const std::string& name, GameObject* panel, const char* sprite, Vector2 anchor,
                                Vector2 position) {
    return SceneParts::MakeButton(name, panel, sprite, anchor, position, {kCornerButtonSize, kCornerButtonSize});
}

}  // namespace

void BuildLanguages(Engine::Scene&) {
    const ChooserLayout& layout = SceneParts::IsLandscape() ? kLandscape : kPortrait;
    GameObject* panel = SceneParts::MakeScreen("LanguagesScreen");
    // MakeScreen returns the panel, while the canvas sits on the panel's parent, so the order is
    // set there.
    panel->parent()->GetComponent<Engine::Canvas>()->sortingOrder = kChooserSortingOrder;
    auto* controller = panel->AddComponent<LanguagesController>();
    // The background comes first so that everything added to the panel afterwards draws over it.
    controller->bg = SceneParts::MakeBackground(panel, ArtCatalog::Backgrounds::kLanguages)->gameObject();
    controller->title = AddTitle(panel, layout);
    controller->flagsContainer = AddFlagsContainer(panel, layout);
    controller->flagCubeTemplate = Engine::Prefab("FlagCube", BuildCube);
    Engine::Ref<LanguagesController> self(controller);
    // Offsets point inward from the anchored corner: both are negative at the top right, while the
    // back button at the top left goes right and down.
    Engine::Button* close =
        AddCornerButton("xButton", panel, ArtCatalog::Ui::kCloseButton, {1, 1}, {-kCornerInset, -kCornerInset});
    close->onClick.Add([self] {
        if (self) self->Close();
    });
    controller->xButton = close->gameObject();
    Engine::Button* back =
        AddCornerButton("backButton", panel, ArtCatalog::Ui::kBackButton, {0, 1}, {kCornerInset, -kCornerInset});
    back->onClick.Add([self] {
        if (self) self->OnTapBack();
    });
    // Back to the countries points the way the language reads.
    if (TuvoCore::FlipLayout::IsRightToLeft()) TuvoCore::FlipLayout::MirrorPicture(*back->transform());
    // The chooser opens without a back button; the controller gets the object below so that it can
    // still reach it while hidden.
    back->gameObject()->SetActive(false);
    controller->backButton = back->gameObject();
}

}  // namespace SceneBuilders

}  // namespace TuvoCore
