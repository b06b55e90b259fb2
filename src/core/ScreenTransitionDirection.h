#pragma once
#include <cstdint>

namespace TuvoCore {

// Right: the new screen comes in from the right and the old one leaves to the left; Left is
// the mirror image.
enum class ScreenTransitionDirection : int32_t { Left = 0, Right = 1 };

}  // namespace TuvoCore
