#pragma once
#include "engine/scene/Prefab.h"

namespace TuvoCore {

// The two overlay canvases of framework buttons: one over the home screen, one over the
// snapshot screen. Each copy is a root canvas of its own, drawn above the screen it covers.
namespace OverlayTemplates {

inline constexpr const char* kHomeOverlayName = "HomeOverlay";
inline constexpr const char* kEndSessionOverlayName = "EndSessionOverlay";
inline constexpr const char* kForParentsButtonName = "ForParentsButton";
inline constexpr const char* kRateUsButtonName = "RateUsButton";
// The rate-us button's own container: it goes with the button once a parent says never again.
inline constexpr const char* kRateUsHolderName = "RateUsHolder";
// Above the scenes' own canvases, below the popup windows.
inline constexpr int kSortingOrder = 20;

Engine::Prefab HomeOverlay();
Engine::Prefab EndSessionOverlay();

}  // namespace OverlayTemplates

}  // namespace TuvoCore
