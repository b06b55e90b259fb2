#pragma once
#include <vector>

#include "engine/base/Math.h"
#include "engine/base/RectOffset.h"
#include "engine/base/Ref.h"
#include "engine/raster/Sprite.h"
#include "engine/scene/Prefab.h"
#include "engine/ui/GridLayoutGroup.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/VerticalLayoutGroup.h"
#include "windows/WideBanner.h"
#include "windows/Window.h"

namespace TuvoCore {

// The more-games window: every promoted game of the catalogue as a wide banner in a scrolling
// grid laid out for the screen's shape. Built once when it opens; only the badges follow the
// catalogue afterwards.
class MoreGames : public Window {
public:
    // How the banner grid looks on one screen shape.
    struct BannerLayout {
        bool twoColumns = false;  // false: the grid keeps the layout's own column rule
        Engine::Vector2 cellSize;
        Engine::RectOffset padding;
        Engine::Vector2 spacing;
        float badgeScale = 1.f;
        float maskPixelsPerUnit = 100.f;
    };

    Engine::Ref<Engine::ScrollRect> scrollView;
    Engine::Prefab wideBanner;
    Engine::Ref<Engine::VerticalLayoutGroup> contentLayoutGroup;
    Engine::Ref<Engine::GridLayoutGroup> bannerGridLayoutGroup;
    Engine::SpritePtr maskSprite;
    Engine::Ref<Engine::RectTransform> scrollContent;
    // The state that the window's open animation ends in.
    static constexpr const char* kOpenedAnimatorState = "Opened";

    // Banners made so far by the latest window.
    static int& bannerCount();
    std::vector<Engine::Ref<WideBanner>> wideBanners;

    // False while the catalogue has no game to show: the window then refuses to open.
    static bool HasGamesToShow();
    // Width over height of the screen; portrait when the width is the smaller side.
    static BannerLayout LayoutFor(float aspectRatio, bool portrait);
    // The content's top padding: the short side over the long side, on a straight line.
    static int ContentTopPadding(float aspectRatio, bool portrait);

    void CloseWindow() override;
    // Reached from the end of the window's open animation.
    void StopAnimator();

    void Awake() override;
    void Update() override;
    void OnDestroy() override;

private:
    void ApplyGridLayout(const BannerLayout& layout);
    void ReplaceMaskSprite(float pixelsPerUnit);
    void BuildBanners(float badgeScale);

    bool closing_ = false;
};

}  // namespace TuvoCore
