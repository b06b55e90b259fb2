#pragma once
#include <cstdint>

namespace TuvoCore {

// What the game knows of the device it runs on: the platform it behaves as and the class of its
// screen.
class PlatformFacts {
public:
    // The desktop takes the Android paths unless told it is an iPhone.
    static bool IsAndroid();
    static bool IsIOS();

    static bool IsPortrait();
    static bool IsLandscape();
    static float GetScreenAspectRatio();
    static bool IsVeryTallScreen();
    static bool IsTallScreen();
    static bool IsWideScreen();
    static bool IsVeryWideScreen();
};

}  // namespace TuvoCore
