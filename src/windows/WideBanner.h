#pragma once
#include <array>
#include <string>

#include "engine/base/Math.h"
#include "engine/base/Ref.h"
#include "engine/raster/Sprite.h"
#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Prefab.h"
#include "engine/scene/Routine.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace TuvoCore {

// One promoted game in the more-games window: its wide picture, its title on a plate and a
// badge that says whether a tap plays it (installed) or gets it from the store (behind the
// parental gate).
class WideBanner : public Engine::Component {
public:
    // Extra width of the title plate beyond the title itself.
    static constexpr float kNameTagMargin = 58.f;
    // The badge is refreshed this long after a pause or resume, once the catalogue has looked
    // at the installed games again.
    static constexpr double kBadgeRefreshDelay = 0.1;

    Engine::Ref<Engine::Image> btnGetFreeImage;
    Engine::Ref<Engine::Text> gameTitle;
    Engine::Ref<Engine::Image> bannerImage;
    // Indexed by the installed flag: 0 get it, 1 play it.
    std::array<Engine::SpritePtr, 2> btnGetFreeSprites;
    Engine::Ref<Engine::RectTransform> bannerNameTag;
    Engine::Ref<Engine::Image> maskImage;
    int bannerIndex = 0;
    std::string androidStoreId;
    std::string iosStoreId;
    std::string urlScheme;
    std::string gameId;

    // A filled copy of the banner template under `parent`, or none when the template makes no
    // banner.
    static WideBanner* CreateBanner(const Engine::Prefab& bannerTemplate, const std::string& gameId,
                                    const Engine::SpritePtr& bannerImage, const std::string& gameTitle,
                                    const std::string& androidStoreId, const std::string& iosStoreId,
                                    const std::string& urlScheme, bool isInstalled, int bannerIndex,
                                    const Engine::SpritePtr& maskSprite, float getImageScale,
                                    Engine::GameObject* parent);

    // The banner's tap: an installed game starts, any other opens its store page past the gate.
    void TapOnBanner();
    void LaunchApp();
    void OpenInStore();
    std::string GetStoreId() const { return androidStoreId; }
    // Lets go of the pictures so their textures can be released.
    void ClearTextures();

    void OnApplicationPause(bool paused) override;

private:
    void SetPicture(const Engine::SpritePtr& picture);
    void SetBadge(bool isInstalled);
    bool IsMakersOwnGame() const;
    void LaunchBehindGate();
    void FitNameTag();
    Engine::Routine RefreshBadge();
};

}  // namespace TuvoCore
