#pragma once
#include <functional>

#include "core/ButtonBase.h"
#include "engine/base/Event.h"
#include "engine/base/Math.h"
#include "engine/base/Ref.h"
#include "engine/raster/Sprite.h"
#include "engine/scene/Routine.h"
#include "engine/ui/Image.h"

namespace TuvoCore {

// The button that opens the more-games window. It slides into its place once the catalogue
// is ready and shows one promoted game picked at random: its icon, or its banner with a badge
// that tells whether the game is installed. There is no such button on iOS.
class MoreGamesButton : public ButtonBase {
public:
    enum class Type { Icon = 0, Banner = 1 };

    static constexpr float kAnimateInTime = 0.25f;
    static constexpr float kAnimateInDelay = 0.5f;

    Type type = Type::Icon;
    Engine::Ref<Engine::Image> moreGamesImage;
    Engine::Ref<Engine::Image> btBannerIcon;
    Engine::SpritePtr btCloudIcon;
    Engine::SpritePtr btPlayIcon;
    Engine::Vector2 animateInOffset{0, 0};
    bool initOnStart = true;
    // Draws an index from 0 to count - 1, uniformly.
    std::function<int(int count)> randomIndex;

    MoreGamesButton();

    void OnClick() override;
    // The slide-in: from the offset into place once the catalogue is ready, then the pick.
    Engine::Routine Init();

    void Awake() override;
    void Start() override;
    void OnDestroy() override;

private:
    void ShowRandomGame();

    Engine::EventToken showOtherGamesToken_ = 0;
};

}  // namespace TuvoCore
