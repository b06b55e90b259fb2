#pragma once
#include <cstddef>
#include <cstdint>
#include <vector>

namespace Engine {

// Pixels in memory, rows top to bottom, tightly packed: RGBA (4 channels) or RGB (3).
struct Bitmap {
    int width = 0;
    int height = 0;
    int channels = 4;
    std::vector<uint8_t> pixels;

    bool empty() const { return width <= 0 || height <= 0 || pixels.empty(); }
    size_t stride() const { return static_cast<size_t>(width) * channels; }
    uint8_t* at(int x, int y) { return pixels.data() + y * stride() + x * channels; }
    const uint8_t* at(int x, int y) const { return pixels.data() + y * stride() + x * channels; }
};

}  // namespace Engine
