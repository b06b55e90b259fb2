/*
 * Runs the parents' page: it fits the layout to the screen once at start and answers the page's
 * buttons. The two size rules are static functions of width and height, and the Fit methods apply
 * them to the scene objects. Most buttons open another window by name, while rating goes to the
 * store.
 */
#include "windows/ForParents.h"

#include <cmath>

#include "core/Constants.h"
#include "core/StoreLinks.h"
#include "engine/base/Screen.h"
#include "engine/ui/VerticalLayoutGroup.h"
#include "windows/RateUs.h"
#include "windows/WindowManager.h"

namespace TuvoCore {

namespace {
void Open(const char* windowName) {
    // Without a window manager the tap does nothing.
    if (WindowManager* windows = WindowManager::instance().get()) windows->OpenWindow(windowName);
}
}  // namespace

void ForParents::Start() {
    // Must come before FitContentPadding, which gives up when scrollContent is unset.
    if (scrollView) scrollContent = scrollView->content;
    FitAboutRect();
    FitContentPadding();
}

float ForParents::AboutHeight(int screenWidth, int screenHeight) {
    const float r = static_cast<float>(screenWidth) / static_cast<float>(screenHeight);
    // s is the shorter side over the longer, so turning the screen does not change the height:
    // 1920 by 1080 and 1080 by 1920 both give 0.5625.
    const float s = screenWidth < screenHeight ? r : 1.f / r;
    // Halves go to the even neighbour (the default rounding mode).
    return std::nearbyint(s * kAboutHeightSlope + kAboutHeightBase);
}

// Portrait and square screens return false and leave the padding untouched. The ratios are tested
// from widest down: 2400 by 1080 (2.22) gets sides of 137, 1920 by 1080 (1.78) gets 77, and 1024
// by 768 (1.33) gets 10.
bool ForParents::LandscapePadding(int screenWidth, int screenHeight, Engine::RectOffset& padding) {
    if (screenWidth <= screenHeight) return false;
    const float r = static_cast<float>(screenWidth) / static_cast<float>(screenHeight);
    // The top values are negative on purpose: the first row tucks under the title.
    if (r >= 2.f)
        padding = {137, 137, -24, 0};
    else if (r >= 1.6f)
        padding = {77, 77, -14, 0};
    else
        padding = {10, 10, 0, 0};
    return true;
}

void ForParents::FitAboutRect() {
    if (!aboutRect) return;
    // Axis 1 is the vertical one; the width stays as laid out.
    aboutRect->SetSizeWithCurrentAnchors(1, AboutHeight(Engine::Screen::width(), Engine::Screen::height()));
}

void ForParents::FitContentPadding() {
    if (!scrollContent) return;
    auto* layout = scrollContent->gameObject()->GetComponent<Engine::VerticalLayoutGroup>();
    if (!layout) return;
    // The layout's own padding is passed by reference and changed in place, so the result needs no
    // handling here.
    LandscapePadding(Engine::Screen::width(), Engine::Screen::height(), layout->padding);
}

void ForParents::Settings() { Open(Constants::WindowsNames::kParentsSettings); }

void ForParents::SignIn() { Open(Constants::WindowsNames::kSignIn); }

// The window stands behind the gate already; the store opens without a second one.
void ForParents::RateApp() {
    // The store is tried first, and the notice appears only when that fails.
    if (!StoreLinks::RateApp() && WindowManager::instance())
        WindowManager::instance()->OpenLocalizedNotification(RateUs::kStoreNotOpenedKey);
}

void ForParents::PrivacyPolicy() { Open(Constants::WindowsNames::kPrivacyPolicy); }

void ForParents::TermsOfUse() { Open(Constants::WindowsNames::kTermsOfUse); }

}  // namespace TuvoCore
