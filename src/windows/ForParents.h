#pragma once
#include "engine/base/RectOffset.h"
#include "engine/base/Ref.h"
#include "engine/scene/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "windows/InstantCloseWindow.h"

namespace TuvoCore {

// The parents' menu, reached through the parental gate: about text, settings, sign in, rate,
// privacy policy and terms of use. Its about block and its side margins follow the screen's shape.
class ForParents : public InstantCloseWindow {
public:
    static constexpr float kAboutHeightSlope = -190.592f;
    static constexpr float kAboutHeightBase = 642.944f;

    Engine::Ref<Engine::RectTransform> scrollContent;
    Engine::Ref<Engine::ScrollRect> scrollView;
    Engine::Ref<Engine::RectTransform> aboutRect;

    void Settings();
    void SignIn();
    void RateApp();
    void PrivacyPolicy();
    void TermsOfUse();

    // The about block's height for a screen of that size: short side over long side, on a line.
    static float AboutHeight(int screenWidth, int screenHeight);
    // The content's padding in landscape for the screen's width over height; none elsewhere
    // (portrait and square screens keep the padding as laid out).
    static bool LandscapePadding(int screenWidth, int screenHeight, Engine::RectOffset& padding);

    void Start() override;

private:
    void FitAboutRect();
    void FitContentPadding();
};

}  // namespace TuvoCore
