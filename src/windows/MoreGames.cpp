/*
 * Lays out a grid of game banners for the current screen shape and fills it from the catalogue
 * when the window wakes. Awake reads the aspect ratio and orientation once, turns them into a
 * BannerLayout and applies it to the grid, then rebuilds the mask sprite before the banners are
 * made, because they receive it. Update watches for the end of the open animation and switches the
 * animator off, and OnDestroy has the banners clear their textures.
 */
#include "windows/MoreGames.h"

#include <cmath>

#include "core/Constants.h"
#include "core/GameSession.h"
#include "core/ParentsSettings.h"
#include "core/PlatformFacts.h"
#include "engine/base/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Animator.h"
#include "server/MoreGamesManager.h"

namespace TuvoCore {

// The count is kept by GameSession under this accessor, not in the window, so BuildBanners has to
// reset it for a new window.
int& MoreGames::bannerCount() { return GameSession::ValueOf<&MoreGames::bannerCount>(); }

namespace {
using Layout = MoreGames::BannerLayout;
using Ratios = Constants::AspectRatios;

// Portrait shapes differ in cell size alone; padding, spacing, badge scale and mask density are
// shared here.
Layout Portrait(Engine::Vector2 cell) { return {false, cell, {0, 0, 30, 30}, {30, 30}, 0.9f, 250.f}; }
}  // namespace

bool MoreGames::HasGamesToShow() {
    const MoreGamesManager* catalogue = MoreGamesManager::instance().get();
    return ParentsSettings::ShowOtherGames() && catalogue && !catalogue->GetActivePromoGames().empty();
}

// Every cell is about 2.77 times as wide as it is high, for instance 575.94 by 207.93, so change
// both numbers together to keep that shape.
MoreGames::BannerLayout MoreGames::LayoutFor(float aspectRatio, bool portrait) {
    const float r = aspectRatio;
    if (portrait) {
        if (r <= Ratios::kVeryTallScreen) return Portrait({830.81f, 299.945f});
        if (r <= Ratios::kTallScreen) return Portrait({844.05f, 304.725f});
        return Portrait({853.98f, 308.31f});
    }
    // The widest limit is tested first, because a screen that meets it would meet the next one
    // too.
    if (r >= Ratios::kVeryWideScreen) return {true, {822.204f, 296.838f}, {0, 15, 24, 24}, {32, 50}, 0.9f, 250.f};
    if (r >= Ratios::kWideScreen) return {true, {695.1f, 250.95f}, {0, 13, 30, 30}, {28, 38}, 0.9f, 350.f};
    return {true, {575.94f, 207.93f}, {0, 11, 36, 36}, {23, 33}, 0.6f, 400.f};
}

int MoreGames::ContentTopPadding(float aspectRatio, bool portrait) {
    // Both branches yield the short side over the long side. A 16:9 landscape screen gives 0.5625,
    // and 0.5625 * -142.115 + 318.585 is about 238.65, so the padding becomes 239.
    const double s = portrait ? aspectRatio : 1.0 / aspectRatio;
    // The default rounding mode sends halves to the even neighbour.
    return static_cast<int>(std::nearbyint(s * -142.115 + 318.585));
}

void MoreGames::Awake() {
    const float ratio = PlatformFacts::GetScreenAspectRatio();
    const bool portrait = PlatformFacts::IsPortrait();
    const BannerLayout layout = LayoutFor(ratio, portrait);
    ApplyGridLayout(layout);
    if (contentLayoutGroup) contentLayoutGroup->padding.top = ContentTopPadding(ratio, portrait);
    ReplaceMaskSprite(layout.maskPixelsPerUnit);
    BuildBanners(layout.badgeScale);
}

void MoreGames::ApplyGridLayout(const BannerLayout& layout) {
    Engine::GridLayoutGroup* grid = bannerGridLayoutGroup.get();
    if (!grid) return;
    if (layout.twoColumns) {
        grid->constraint = Engine::GridLayoutGroup::Constraint::FixedColumnCount;
        grid->constraintCount = 2;
    }
    grid->cellSize = layout.cellSize;
    grid->padding = layout.padding;
    grid->spacing = layout.spacing;
}

// A denser sprite over the same texture draws the sliced corners smaller.
void MoreGames::ReplaceMaskSprite(float pixelsPerUnit) {
    if (!maskSprite || !maskSprite->texture()) return;
    const Engine::TexturePtr& texture = maskSprite->texture();
    const Engine::Rect whole(0, 0, static_cast<float>(texture->width()), static_cast<float>(texture->height()));
    // Name and border are carried over; without the border the new sprite would lose its slicing.
    maskSprite =
        Engine::Sprite::Create(texture, whole, {0.5f, 0.5f}, pixelsPerUnit, maskSprite->name(), maskSprite->border());
}

void MoreGames::BuildBanners(float badgeScale) {
    if (scrollView) scrollContent = scrollView->content;
    bannerCount() = 0;
    const MoreGamesManager* catalogue = MoreGamesManager::instance().get();
    if (!catalogue) {
        Engine::Log::Warning("MoreGames: no catalogue to show", gameObject());
        return;
    }
    Engine::GameObject* parent = bannerGridLayoutGroup ? bannerGridLayoutGroup->gameObject() : gameObject();
    for (const auto& game : catalogue->GetActivePromoGames()) {
        // bannerCount() still holds the number of banners made before this one, so it serves as a
        // zero-based index; a failed creation skips the increment and leaves no gap.
        WideBanner* banner = WideBanner::CreateBanner(
            wideBanner, game->gameID, game->GetBannerSprite(), game->gameTitle, game->androidStoreId, game->iosStoreId,
            game->urlScheme, game->isInstalled, bannerCount(), maskSprite, badgeScale, parent);
        if (!banner) continue;
        wideBanners.emplace_back(banner);
        ++bannerCount();
    }
}

void MoreGames::Update() {
    auto* animator = GetComponentInChildren<Engine::Animator>();
    if (animator && animator->enabled() && animator->currentState() == kOpenedAnimatorState) StopAnimator();
}

void MoreGames::StopAnimator() {
    if (auto* animator = GetComponentInChildren<Engine::Animator>()) animator->SetEnabled(false);
}

void MoreGames::CloseWindow() {
    // The close button and the back key in one frame would play the close sound twice.
    if (closing_) return;
    closing_ = true;
    Window::CloseWindow();
    CloseWindowEnd();
}

void MoreGames::OnDestroy() {
    for (const auto& banner : wideBanners)
        if (banner) banner->ClearTextures();
}

}  // namespace TuvoCore
