#pragma once
#include "platform/Prefab.h"

// The two overlay canvases of framework buttons: one over the home screen, one over the
// snapshot screen. Each copy is a root canvas of its own, drawn above the screen it covers.
namespace OverlayTemplates {

inline constexpr const char* kHomeOverlayName = "HomeOverlay";
inline constexpr const char* kEndSessionOverlayName = "EndSessionOverlay";
inline constexpr const char* kForParentsButtonName = "ForParentsButton";
// Above the scenes' own canvases, below the popup windows.
inline constexpr int kSortingOrder = 20;

Engine::Prefab HomeOverlay();
Engine::Prefab EndSessionOverlay();

}  // namespace OverlayTemplates
