#pragma once
#include <cstdint>

namespace TuvoCore {

// The views of the play stage: the two body zooms, the face close-up, and the way back from it.
enum class ZoomMode : int32_t { FullBody = 0, HalfBody = 1, Face = 2, Original = 3 };

}  // namespace TuvoCore
