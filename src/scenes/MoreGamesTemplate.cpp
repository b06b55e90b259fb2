/*
 * Builds the more-games window and the wide banner as prefabs, so their nodes are made only when a
 * copy is. Build passes the banner's prefab to the window along with the scroll view, grid and
 * column it made; BuildBanner in turn fills WideBanner's fields. Taps come back through the Refs
 * captured in the button handlers. Template must be called for the window's opening rule to be
 * registered.
 */
#include "scenes/MoreGamesTemplate.h"

#include "core/Constants.h"
#include "engine/assets/Resources.h"
#include "engine/ui/Animator.h"
#include "scenes/PopupParts.h"
#include "tables/ArtCatalog.h"
#include "windows/MoreGames.h"
#include "windows/WideBanner.h"

namespace TuvoCore {

namespace MoreGamesTemplate {

namespace {

using Engine::GameObject;
using Engine::Vector2;

constexpr Vector2 kBannerSize{ArtCatalog::kBannerWidth, ArtCatalog::kBannerHeight};
constexpr Vector2 kNameTagSize{300, 64};
constexpr Vector2 kBadgeSize{200, 90};
constexpr float kBannerInset = 24;
constexpr int kTitleFontSize = 34;

Engine::Image* StretchedImage(const std::string& name, GameObject* parent) {
    GameObject* object = PopupParts::FullScreen(name, parent);
    return object->AddComponent<Engine::Image>();
}

// The plate sits in the lower left corner; the title is centred on it and never wraps, so
// its preferred width is the width of the words.
void BuildNameTag(TuvoCore::WideBanner* banner, GameObject* root) {
    GameObject* tag = PopupParts::Node("NameTag", root, {0, 0}, {0, 0}, kNameTagSize);
    tag->transform()->Place({0, 0}, {0, 0}, {kBannerInset, kBannerInset}, kNameTagSize);
    Engine::Image* plate = PopupParts::Picture(tag, ArtCatalog::Ui::kBannerNameTag);
    plate->type = Engine::Image::Type::Sliced;
    plate->raycastTarget = false;
    // The label's box is as wide as the banner, not the 300-unit plate, and best fit is off below,
    // so a long name keeps its font size of 34 instead of shrinking.
    Engine::Text* title = PopupParts::Label("Title", tag, "", kTitleFontSize, {0, 0}, {kBannerSize.x, kNameTagSize.y});
    title->resizeTextForBestFit = false;
    title->horizontalOverflow = Engine::HorizontalWrapMode::Overflow;
    banner->bannerNameTag = tag->transform();
    banner->gameTitle = title;
}

// The badge keeps to the lower right corner when it is scaled down.
void BuildBadge(TuvoCore::WideBanner* banner, GameObject* root) {
    GameObject* badge = Engine::GameObject::Create("GetFree", root);
    // Measured from the lower right corner, x has to be negative to move inwards: the badge's
    // right edge ends 24 units left of the banner's.
    badge->transform()->Place({1, 0}, {1, 0}, {-kBannerInset, kBannerInset}, kBadgeSize);
    auto* image = badge->AddComponent<Engine::Image>();
    image->raycastTarget = false;
    banner->btnGetFreeImage = image;
    banner->btnGetFreeSprites = {Engine::Resources::LoadSprite(ArtCatalog::Ui::kBadgeGet),
                                 Engine::Resources::LoadSprite(ArtCatalog::Ui::kBadgePlay)};
}

// The children are made back to front: picture, mask, name tag, badge. The mask, the plate and the
// badge refuse raycasts, so they do not take taps meant for the picture, which is the graphic the
// root's button tints.
GameObject* BuildBanner(GameObject* parent) {
    GameObject* root = PopupParts::Node("WideBanner", parent, {0.5f, 0.5f}, {0, 0}, kBannerSize);
    auto* banner = root->AddComponent<TuvoCore::WideBanner>();
    Engine::Image* picture = StretchedImage("Banner", root);
    banner->bannerImage = picture;
    // The sliced mask is not drawn itself: its alpha shapes the banner's picture (round corners).
    Engine::Image* mask = StretchedImage("Mask", root);
    mask->type = Engine::Image::Type::Sliced;
    mask->color = {1, 1, 1, 0};
    mask->raycastTarget = false;
    banner->maskImage = mask;
    BuildNameTag(banner, root);
    BuildBadge(banner, root);

    auto* button = root->AddComponent<Engine::Button>();
    button->transition = Engine::Selectable::Transition::ColorTint;
    button->targetGraphic = picture;
    // The handler holds a Ref and tests it, so a tap that arrives after the banner is gone does
    // nothing instead of calling through a dangling pointer.
    Engine::Ref<TuvoCore::WideBanner> self(banner);
    button->onClick.Add([self] {
        if (self) self->TapOnBanner();
    });
    return root;
}

// Pops in and rests; the rest state tells the window that its animation is over.
void AddOpenAnimation(GameObject* panel) {
    auto* animator = panel->AddComponent<Engine::Animator>();
    // The name of the rest state comes from MoreGames, so the animator and the window that waits
    // for it cannot drift apart.
    animator->AddState("Open", Engine::AnimationClip::Pop(), TuvoCore::MoreGames::kOpenedAnimatorState);
    animator->AddState(TuvoCore::MoreGames::kOpenedAnimatorState, Engine::AnimationClip::Still());
}

// The scroll view covers the screen; the content's top padding keeps the first banners clear
// of the title. In portrait the grid has one column.
void BuildScroll(TuvoCore::MoreGames* window, GameObject* panel) {
    Engine::ScrollRect* scroll = PopupParts::VerticalScroll("ScrollView", panel, {0, 0}, {0, 0});
    scroll->transform()->Stretch();
    Engine::GameObject* content = scroll->content->gameObject();
    auto* column = content->GetComponent<Engine::VerticalLayoutGroup>();
    column->childAlignment = Engine::TextAnchor::UpperCenter;
    column->childControlWidth = true;
    column->childControlHeight = true;
    column->childForceExpandHeight = false;

    GameObject* banners = Engine::GameObject::Create("Banners", content);
    auto* grid = banners->AddComponent<Engine::GridLayoutGroup>();
    grid->constraint = Engine::GridLayoutGroup::Constraint::FixedColumnCount;
    grid->constraintCount = 1;
    grid->childAlignment = Engine::TextAnchor::UpperCenter;

    window->scrollView = scroll;
    window->contentLayoutGroup = column;
    window->bannerGridLayoutGroup = grid;
}

void BuildHeader(TuvoCore::MoreGames* window, GameObject* panel) {
    Engine::Text* title = PopupParts::LocalizedLabel("Title", panel, "more_games_title", 64, {0, 0}, {700, 110}, true);
    // With the pivot in the middle, the title's centre is 110 units below the top edge, so it
    // spans 55 to 165. The close button below is centred at the same height, and its right edge
    // stays 35 units inside the panel (100 - 130 / 2).
    title->transform()->Place({0.5f, 1}, {0.5f, 0.5f}, {0, -110}, {700, 110});
    title->color = Engine::Color::White();
    Engine::Button* close = PopupParts::PictureButton("Close", panel, ArtCatalog::Ui::kCloseButton, {0, 0}, {130, 130});
    close->transform()->Place({1, 1}, {0.5f, 0.5f}, {-100, -110}, {130, 130});
    Engine::Ref<TuvoCore::MoreGames> self(window);
    close->onClick.Add([self] {
        if (self) self->CloseWindow();
    });
}

GameObject* Build(GameObject* parent) {
    GameObject* root = PopupParts::WindowRoot(TuvoCore::Constants::WindowsNames::kMoreGames, parent);
    auto* window = root->AddComponent<TuvoCore::MoreGames>();
    window->openWindowSoundName = ArtCatalog::Sounds::kWindowOpen;
    window->wideBanner = BannerTemplate();
    window->maskSprite = Engine::Resources::LoadSprite(ArtCatalog::Ui::kBannerMask);
    GameObject* panel = PopupParts::FullScreen("Window", root);
    // The scroll view comes before the header, so the title and the close button are drawn over
    // banners scrolled beneath them and get the press first.
    BuildScroll(window, panel);
    BuildHeader(window, panel);
    AddOpenAnimation(panel);
    return root;
}

}  // namespace

Engine::Prefab Template() {
    // HasGamesToShow is passed as a function, not called here, so the answer comes from the
    // catalogue as it is when the rule is asked, not as it is now.
    TuvoCore::Window::SetOpenRule(TuvoCore::Constants::WindowsNames::kMoreGames, TuvoCore::MoreGames::HasGamesToShow);
    return Engine::Prefab(TuvoCore::Constants::WindowsNames::kMoreGames, Build);
}

Engine::Prefab BannerTemplate() { return Engine::Prefab("WideBanner", BuildBanner); }

}  // namespace MoreGamesTemplate

}  // namespace TuvoCore
