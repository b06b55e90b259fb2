/*
 * Shrinks a picture by splitting it into blocks, one per target pixel, and averaging each block.
 * FitSize picks the target size, Spans cuts each source side into blocks that meet without gap or
 * overlap, and AverageInto reduces one block to one pixel.
 */
#include "engine/data/BitmapScale.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <vector>

namespace Engine {
namespace {

// Source columns (or rows) [first, end) that make up each target column (or row).
std::vector<int> Spans(int sourceSize, int targetSize) {
    // One more edge than targets, as each block ends where the next begins: 10 to 4 gives 0, 2, 5,
    // 7, 10.
    std::vector<int> edges(size_t(targetSize) + 1);
    // Multiplied in 64 bits, since the product of two large sides can exceed an int.
    for (int i = 0; i <= targetSize; ++i) edges[size_t(i)] = int(int64_t(i) * sourceSize / targetSize);
    return edges;
}

void AverageInto(const Bitmap& source, int x0, int x1, int y0, int y1, uint8_t* out) {
    const bool alpha = source.channels == 4;
    uint64_t sum[4] = {0, 0, 0, 0};
    uint64_t weight = 0;
    for (int y = y0; y < y1; ++y) {
        const uint8_t* p = source.at(x0, y);
        for (int x = x0; x < x1; ++x, p += source.channels) {
            // A constant weight turns the RGB case into a plain average.
            const uint32_t a = alpha ? p[3] : 255;
            sum[0] += uint64_t(p[0]) * a;
            sum[1] += uint64_t(p[1]) * a;
            sum[2] += uint64_t(p[2]) * a;
            sum[3] += a;
            weight += 1;
        }
    }
    // Adding half the divisor rounds to nearest. An opaque 200 beside a clear texel stays 200,
    // with alpha (255 + 1) / 2 = 128. A wholly clear block would divide by zero, so it becomes
    // black.
    for (int c = 0; c < 3; ++c) out[c] = sum[3] ? uint8_t((sum[c] + sum[3] / 2) / sum[3]) : 0;
    if (alpha) out[3] = uint8_t((sum[3] + weight / 2) / weight);
}

}  // namespace

void BitmapScale::FitSize(int width, int height, int maxSide, int& outWidth, int& outHeight) {
    outWidth = width;
    outHeight = height;
    const int longSide = std::max(width, height);
    if (longSide <= maxSide || maxSide <= 0) return;
    const double scale = double(maxSide) / longSide;
    // The lower bound keeps thin pictures alive: 1000 x 1 at maxSide 100 rounds to 100 x 0 and
    // becomes 100 x 1.
    outWidth = std::clamp(int(std::lround(width * scale)), 1, maxSide);
    outHeight = std::clamp(int(std::lround(height * scale)), 1, maxSide);
}

Bitmap BitmapScale::ShrinkToFit(const Bitmap& source, int maxSide) {
    int width = 0, height = 0;
    FitSize(source.width, source.height, maxSide, width, height);
    if (source.empty() || (width == source.width && height == source.height)) return source;
    Bitmap target;
    target.width = width;
    target.height = height;
    target.channels = source.channels;
    target.pixels.resize(target.stride() * size_t(height));
    const std::vector<int> columns = Spans(source.width, width);
    const std::vector<int> rows = Spans(source.height, height);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            AverageInto(source, columns[size_t(x)], std::max(columns[size_t(x) + 1], columns[size_t(x)] + 1),
                        rows[size_t(y)], std::max(rows[size_t(y) + 1], rows[size_t(y)] + 1), target.at(x, y));
    return target;
}

}  // namespace Engine
