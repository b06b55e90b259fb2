/*
 * Builds the gallery screen: a scrolling grid, a view for an empty album, and a full-screen view
 * of one picture with its delete question. GalleryManager is added before the controls, since
 * their handlers hold a Ref to it and pass it the taps and swipes. The builders also hand it the
 * scroll view, the empty view, the big view, its image and the question panel through its fields.
 * The Home button and the big view work out their sides from the reading direction while building.
 */
#include "core/FitContentToScreen.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/ScrollRect.h"
#include "localization/FlipLayout.h"
#include "play/gallery/GalleryManager.h"
#include "play/gallery/GallerySwipe.h"
#include "play/menus/SceneMoves.h"
#include "scenes/PopupParts.h"
#include "scenes/SceneBuilders.h"
#include "scenes/SceneParts.h"
#include "tables/ArtCatalog.h"

namespace TuvoCore {

namespace SceneBuilders {
namespace {

using Engine::GameObject;
using Engine::Vector2;

constexpr Vector2 kCentre{0.5f, 0.5f};
constexpr float kButtonSize = 200;
constexpr float kTopBar = 260;
// Gallery (after Snapshot) to the character selection, to play.
constexpr int kPlayOffset = -3;

// Makes a square button whose action gets the manager by reference. The handler looks the manager
// up at each click and skips the action when it is gone.
template <typename F>
Engine::Button* Button(const std::string& name, GameObject* parent, const char* sprite, Vector2 anchor,
                       Vector2 position, float size, GalleryManager* manager, F action) {
    Engine::Button* button = SceneParts::MakeButton(name, parent, sprite, anchor, position, {size, size});
    button->onClick.Add([ref = Engine::MakeRef(manager), action] {
        if (GalleryManager* m = ref.get()) action(*m);
    });
    return button;
}

// The grid's scroll view under the top bar; its content grows with the rows.
Engine::ScrollRect* Grid(GameObject* panel) {
    GameObject* view = Engine::GameObject::Create("Grid", panel);
    view->transform()->Stretch();
    // Only the top edge is pulled in, by the height of the bar, so the grid keeps clear of the
    // Home button.
    view->transform()->SetOffsetMax({0, -kTopBar});
    PopupParts::Picture(view, ArtCatalog::Ui::kWhite)->color = {1, 1, 1, 0};
    view->AddComponent<Engine::RectMask2D>();
    auto* scroll = view->AddComponent<Engine::ScrollRect>();
    scroll->horizontal = false;
    GameObject* content = Engine::GameObject::Create("Content", view);
    content->transform()->Place({0.5f, 1}, {0.5f, 1}, {0, 0}, {0, 0});
    // Place sets both anchors to one point, so they are spread afterwards. The content then takes
    // the view's full width, and with its pivot at the top, added height extends downwards.
    content->transform()->anchorMin = {0, 1};
    content->transform()->anchorMax = {1, 1};
    scroll->content = content->transform();
    return scroll;
}

// An empty album: the camera, pointing at the play button that leads to a new picture.
GameObject* EmptyView(GameObject* panel) {
    GameObject* empty = SceneParts::MakeNode("Empty", panel, kCentre, {0, 0}, {800, 900});
    SceneParts::MakeImage("camera", empty, ArtCatalog::Ui::kCameraButton, kCentre, {0, 200}, {420, 420})
        ->raycastTarget = false;
    // The back picture stands in for an arrow: a quarter turn anticlockwise makes one that points
    // left point down, to the play button.
    SceneParts::MakeImage("arrow", empty, ArtCatalog::Ui::kBackButton, kCentre, {0, -80}, {140, 140})
        ->transform()
        ->localEulerAngles = {0, 0, 90};
    Engine::Button* play =
        SceneParts::MakeButton("play", empty, ArtCatalog::Ui::kPlayButton, kCentre, {0, -300}, {260, 260});
    play->onClick.Add([] { SceneMoves::SlideBy(kPlayOffset); });
    return empty;
}

// The delete confirmation for the grown-up who passed the gate.
GameObject* ConfirmPanel(GameObject* big, GalleryManager* manager) {
    // Yes and No only report to the manager; neither handler hides the panel itself.
    GameObject* panel = SceneParts::MakeNode("Confirm", big, kCentre, {0, 0}, {820, 520});
    PopupParts::Picture(panel, ArtCatalog::Ui::kSmallPanel)->raycastTarget = true;
    PopupParts::Localize(PopupParts::Label("Question", panel, "gallery_delete_question", 52, {0, 90}, {700, 200}),
                         "gallery_delete_question");
    Engine::Button* yes = PopupParts::TextButton("Yes", panel, "yes", {-170, -130}, {300, 120});
    yes->onClick.Add([ref = Engine::MakeRef(manager)] {
        if (ref) ref->ConfirmDelete();
    });
    Engine::Button* no = PopupParts::TextButton("No", panel, "no", {170, -130}, {300, 120});
    no->onClick.Add([ref = Engine::MakeRef(manager)] {
        if (ref) ref->CancelDelete();
    });
    // This panel leaves the mirroring to FlipLayout, while the big view around it sets its sides
    // by hand.
    panel->AddComponent<TuvoCore::FlipLayout>();
    return panel;
}

// One picture over the whole screen: swipe or the arrows go through them, the bin asks a
// grown-up, the cross returns to the grid. Mirrored for right-to-left reading.
void BigView(GameObject* panel, GalleryManager* manager) {
    GameObject* big = Engine::GameObject::Create("Big", panel);
    big->transform()->Stretch();
    Engine::Image* backdrop = PopupParts::Picture(big, ArtCatalog::Ui::kWhite);
    backdrop->color = {0.16f, 0.09f, 0.19f, 0.94f};
    // The backdrop covers the screen and takes the touches, so they reach the swipe on this object
    // and not the grid beneath.
    backdrop->raycastTarget = true;
    const bool rtl = TuvoCore::FlipLayout::IsRightToLeft();
    auto* swipe = big->AddComponent<GallerySwipe>();
    // The finger pulls the next picture in from the side where reading goes on.
    swipe->onSwipe.Add([ref = Engine::MakeRef(manager), rtl](int direction) {
        // Left to right, direction -1 becomes Step(1), the same as the Next button; right to left,
        // +1 does.
        if (ref) ref->Step(rtl ? direction : -direction);
    });
    GameObject* frame = Engine::GameObject::Create("Picture", big);
    frame->transform()->Stretch();
    // The 280 units kept free above and below leave room for the buttons, which are placed 150
    // units in from those edges.
    frame->transform()->SetOffsetMin({60, 280});
    frame->transform()->SetOffsetMax({-60, -280});
    auto* image = frame->AddComponent<Engine::Image>();
    // Pictures of other proportions are fitted inside the frame instead of being stretched.
    image->preserveAspect = true;
    image->raycastTarget = false;
    manager->bigImage = image;
    // The sign that mirrors the row. Left to right, Previous stands 170 in from the left edge
    // unflipped, and Next 170 in from the right with its picture flipped by scale -1. Right to
    // left the two swap sides and flips, but Previous still steps -1 and Next +1.
    const float side = rtl ? -1.f : 1.f;
    Button("Previous", big, ArtCatalog::Ui::kBackButton, {rtl ? 1.f : 0.f, 0}, {side * 170, 150}, kButtonSize, manager,
           [](GalleryManager& m) { m.Step(-1); })
        ->transform()
        ->localScale = {side, 1, 1};
    Button("Next", big, ArtCatalog::Ui::kBackButton, {rtl ? 0.f : 1.f, 0}, {-side * 170, 150}, kButtonSize, manager,
           [](GalleryManager& m) { m.Step(+1); })
        ->transform()
        ->localScale = {-side, 1, 1};
    Button("Delete", big, ArtCatalog::Ui::kDeleteButton, {0.5f, 0}, {0, 150}, 170, manager,
           [](GalleryManager& m) { m.AskDelete(); });
    // The cross sits on the side where reading ends: top right, or top left when reading right to
    // left.
    Button("Close", big, ArtCatalog::Ui::kCloseButton, {rtl ? 0.f : 1.f, 1}, {-side * 150, -150}, 170, manager,
           [](GalleryManager& m) { m.CloseBig(); });
    manager->confirmPanel = ConfirmPanel(big, manager);
    manager->bigView = big;
}

}  // namespace

void BuildGallery(Engine::Scene&) {
    GameObject* panel = SceneParts::MakeScreen("GalleryScreen");
    auto* fit = SceneParts::MakeBackground(panel, ArtCatalog::Backgrounds::kHome)
                    ->gameObject()
                    ->AddComponent<TuvoCore::FitContentToScreen>();
    fit->screen = panel->transform();
    auto* manager = panel->AddComponent<GalleryManager>();
    const bool rtl = TuvoCore::FlipLayout::IsRightToLeft();
    // Mirrored like the big view's buttons: 150 in from the left edge, or from the right edge when
    // reading right to left.
    Button("Home", panel, ArtCatalog::Ui::kHomeButton, {rtl ? 1.f : 0.f, 1}, {(rtl ? -1.f : 1.f) * 150, -140}, 180,
           manager, [](GalleryManager& m) { m.GoHome(); });
    manager->scroll = Grid(panel);
    manager->emptyView = EmptyView(panel);
    // Built last, the big view is the last sibling and so draws over the grid, the empty view and
    // the Home button.
    BigView(panel, manager);
}

}  // namespace SceneBuilders

}  // namespace TuvoCore
