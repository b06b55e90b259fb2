#pragma once

namespace TuvoCore {

// The one preset class a screen gets when a layout keeps one value per class. The classes of
// PlatformFacts nest (every very wide screen is also wide), so the "very" class is tested first here.
enum class ScreenClass { None, Portrait, Tall, VeryTall, Landscape, Wide, VeryWide };

// How thin the main camera is, for the components that shift or shrink on tall, narrow screens.
enum class CameraThinness { None, Thin, VeryThin };

// Picks a screen's class once for the components that lay out per class, so they all agree on
// the boundaries.
class ScreenShape {
public:
    // From the screen's pixel ratio; a square screen is None.
    static ScreenClass Current();
    static bool IsLandscapeClass(ScreenClass screenClass);
    static bool IsPortraitClass(ScreenClass screenClass);
    // From the main camera's aspect (width over height), not the screen's pixels.
    static CameraThinness MainCameraThinness();
    static CameraThinness ThinnessOf(float aspect);
};

}  // namespace TuvoCore
