#pragma once
#include <cstdint>

#include "engine/data/Bitmap.h"

namespace TestSupport {

// An RGBA picture of pseudo-random bytes from `seed` (the same seed gives the same bytes), so
// that a shifted sampling step or a wrong blend shows in the pixels. Callers shape its alpha.
inline Engine::Bitmap NoiseBitmap(int width, int height, uint32_t seed) {
    Engine::Bitmap b;
    b.width = width;
    b.height = height;
    b.channels = 4;
    b.pixels.resize(b.stride() * height);
    for (auto& p : b.pixels) {
        seed = seed * 1103515245u + 12345u;
        p = static_cast<uint8_t>(seed >> 16);
    }
    return b;
}

}  // namespace TestSupport
