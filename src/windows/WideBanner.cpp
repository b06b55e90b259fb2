/*
 * Builds the banner of one promoted game and decides what a tap on it does. CreateBanner copies
 * the template, fills in the ids, title and badge, and shapes the picture with the mask. A tap
 * asks the catalogue for the game again and then takes one of three ways: the store page behind
 * the gate, a direct start, or a start behind the gate. The badge is refreshed from the same
 * catalogue after the application pauses or resumes.
 */
#include "windows/WideBanner.h"

#include "core/SettingsManager.h"
#include "core/StoreLinks.h"
#include "engine/base/Log.h"
#include "engine/os/AndroidBridge.h"
#include "engine/raster/SlicedMask.h"
#include "server/MoreGamesManager.h"
#include "server/StoreIdentifiers.h"
#include "windows/WindowManager.h"

namespace TuvoCore {

WideBanner* WideBanner::CreateBanner(const Engine::Prefab& bannerTemplate, const std::string& gameId,
                                     const Engine::SpritePtr& bannerImage, const std::string& gameTitle,
                                     const std::string& androidStoreId, const std::string& iosStoreId,
                                     const std::string& urlScheme, bool isInstalled, int bannerIndex,
                                     const Engine::SpritePtr& maskSprite, float getImageScale,
                                     Engine::GameObject* parent) {
    Engine::GameObject* copy = Engine::Instantiate(bannerTemplate, parent);
    WideBanner* banner = copy ? copy->GetComponent<WideBanner>() : nullptr;
    if (!banner) {
        Engine::Log::Error("The banner template " + bannerTemplate.name() + " makes no banner", copy);
        // A copy without a WideBanner must not stay behind under the parent.
        if (copy) Engine::Destroy(copy);
        return nullptr;
    }
    banner->urlScheme = urlScheme;
    banner->gameId = gameId;
    banner->androidStoreId = androidStoreId;
    banner->iosStoreId = iosStoreId;
    banner->bannerIndex = bannerIndex;
    if (banner->gameTitle) banner->gameTitle->text = gameTitle;
    banner->SetBadge(isInstalled);
    if (banner->btnGetFreeImage) banner->btnGetFreeImage->transform()->localScale = {getImageScale, getImageScale, 1};
    if (banner->maskImage) banner->maskImage->sprite = maskSprite;
    // The mask has to carry its sprite by now, because SetPicture reads it to cut the corners.
    banner->SetPicture(bannerImage);
    // Measures the title, so the title's text must already be set.
    banner->FitNameTag();
    return banner;
}

// The picture shaped by the sliced mask laid over it (round corners), at the banner's size.
void WideBanner::SetPicture(const Engine::SpritePtr& picture) {
    if (!bannerImage) return;
    // With no mask to apply the picture is shown uncut, and a null picture empties the image.
    if (!picture || !maskImage || !maskImage->sprite) {
        bannerImage->sprite = picture;
        return;
    }
    const Engine::Rect rect = maskImage->transform()->rect();
    bannerImage->sprite =
        Engine::SlicedMask::Apply(picture, *maskImage->sprite, rect.size(), maskImage->SlicedBorder(rect));
}

void WideBanner::SetBadge(bool isInstalled) {
    if (btnGetFreeImage) btnGetFreeImage->sprite = btnGetFreeSprites[isInstalled ? 1 : 0];
}

// The plate grows with the title; its height is the layout's.
void WideBanner::FitNameTag() {
    if (!bannerNameTag || !gameTitle) return;
    // The title's own scale counts, the margin does not scale: a preferred width of 200 at scale
    // 0.5 gives 200 * 0.5 + 58 = 158.
    const float width = gameTitle->preferredWidth() * gameTitle->transform()->localScale.x + kNameTagMargin;
    bannerNameTag->SetSizeWithCurrentAnchors(0, width);
}

void WideBanner::TapOnBanner() {
    const MoreGamesManager* catalogue = MoreGamesManager::instance().get();
    // The banner keeps no installed flag of its own, so the tap follows the catalogue's present
    // answer, whatever the badge shows.
    const auto game = catalogue ? catalogue->GetActivePromoGameWithID(gameId) : nullptr;
    if (!game) {
        Engine::Log::Warning("No promoted game with id " + gameId, gameObject());
        return;
    }
    // A game that is not installed goes to the store behind the gate even when it is the maker's
    // own; the package prefix matters only for starting one.
    if (!game->isInstalled)
        OpenInStore();
    else if (IsMakersOwnGame())
        LaunchApp();
    else
        LaunchBehindGate();
}

// Only the maker's own games start at a child's tap; any other program the server names is
// for a grown-up to start.
bool WideBanner::IsMakersOwnGame() const {
    const SettingsManager* holder = SettingsManager::instance().get();
    const std::string prefix = holder && holder->settings ? holder->MainSettings().makerPackagePrefix : std::string();
    return StoreIdentifiers::HasPrefix(androidStoreId, prefix);
}

void WideBanner::LaunchBehindGate() {
    WindowManager* windows = WindowManager::instance().get();
    if (!windows) {
        Engine::Log::Error("No window manager to guard the start of " + androidStoreId, gameObject());
        return;
    }
    // The gate answers later, when the banner may already be gone, so the action checks the
    // reference before it uses the banner.
    Engine::Ref<WideBanner> self(this);
    windows->OpenParentalControlWithAction([self] {
        if (WideBanner* banner = self.get()) banner->LaunchApp();
    });
}

void WideBanner::LaunchApp() {
    std::string error;
    if (!Engine::AndroidBridge::LaunchPackage(androidStoreId, &error))
        Engine::Log::Error("Could not start " + androidStoreId + ": " + error, gameObject());
}

void WideBanner::OpenInStore() {
    WindowManager* windows = WindowManager::instance().get();
    if (!windows) {
        Engine::Log::Error("No window manager to guard the store page of " + androidStoreId, gameObject());
        return;
    }
    auto [url, fallbackUrl] = StoreLinks::GetStoreUrl(GetStoreId());
    // The action owns copies of both links and holds nothing of the banner, so it can still open
    // the store after the banner is destroyed.
    windows->OpenParentalControlWithAction(
        [url = url, fallbackUrl = fallbackUrl] { StoreLinks::OpenSpecialUrlAndroid(url, fallbackUrl, nullptr); });
}

void WideBanner::ClearTextures() {
    if (maskImage) maskImage->sprite = nullptr;
    if (bannerImage) bannerImage->sprite = nullptr;
    if (btnGetFreeImage) btnGetFreeImage->sprite = nullptr;
}

// The flag is ignored: pausing and resuming each start a refresh.
void WideBanner::OnApplicationPause(bool) { StartCoroutine(RefreshBadge()); }

Engine::Routine WideBanner::RefreshBadge() {
    co_await Engine::Seconds{kBadgeRefreshDelay};
    // Looked up only after the wait, so no pointer is held across it. A game the catalogue no
    // longer lists keeps its present badge.
    const MoreGamesManager* catalogue = MoreGamesManager::instance().get();
    if (const auto game = catalogue ? catalogue->GetActivePromoGameWithID(gameId) : nullptr)
        SetBadge(game->isInstalled);
}

}  // namespace TuvoCore
