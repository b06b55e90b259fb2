#pragma once
#include <cstdint>

namespace TuvoCore {

// How the screen loader swaps screens: at once, or sliding the old one out and the new one in.
enum class ScreenTransition : int32_t { None = 0, Slide = 1 };

}  // namespace TuvoCore
