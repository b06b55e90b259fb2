/*
 * Resizes pictures through one routine, Resample, which averages a block of source pixels for each
 * output pixel, every channel by itself. SquareThumbnail and Fit only choose the source rectangle
 * and the output size. The result has four channels even for an RGB source, which is what
 * RoundCorners needs to fade alpha in place.
 */
#include "engine/data/BitmapScaler.h"

#include <algorithm>
#include <cmath>

namespace Engine {

Bitmap BitmapScaler::Resample(const Bitmap& source, int x0, int y0, int width, int height, int outWidth,
                              int outHeight) {
    Bitmap out;
    // Resample does not check that the rectangle lies inside the source; its callers see to that.
    if (source.empty() || width <= 0 || height <= 0 || outWidth <= 0 || outHeight <= 0) return out;
    out.width = outWidth;
    out.height = outHeight;
    out.channels = 4;
    // Filled with 255 so that an RGB source, which writes three channels below, comes out opaque.
    out.pixels.assign(static_cast<size_t>(outWidth) * outHeight * 4, 255);
    const int channels = source.channels;
    for (int oy = 0; oy < outHeight; ++oy) {
        const int sy0 = y0 + oy * height / outHeight;
        // At least one source row per output row, which is what makes enlarging work: 2 rows to 4
        // reads rows 0, 0, 1, 1.
        const int sy1 = std::max(sy0 + 1, y0 + (oy + 1) * height / outHeight);
        for (int ox = 0; ox < outWidth; ++ox) {
            const int sx0 = x0 + ox * width / outWidth;
            const int sx1 = std::max(sx0 + 1, x0 + (ox + 1) * width / outWidth);
            uint32_t sum[4] = {0, 0, 0, 0};
            for (int sy = sy0; sy < sy1; ++sy) {
                const uint8_t* p = source.at(sx0, sy);
                for (int sx = sx0; sx < sx1; ++sx, p += channels)
                    for (int c = 0; c < channels; ++c) sum[c] += p[c];
            }
            const uint32_t count = static_cast<uint32_t>((sx1 - sx0) * (sy1 - sy0));
            uint8_t* q = out.at(ox, oy);
            // Rounds down: the average of 1 and 2 is 1.
            for (int c = 0; c < channels; ++c) q[c] = static_cast<uint8_t>(sum[c] / count);
        }
    }
    return out;
}

Bitmap BitmapScaler::SquareThumbnail(const Bitmap& source, int side) {
    const int square = std::min(source.width, source.height);
    // The leftover is split evenly: 300 x 200 takes the 200 square starting at x = 50, y = 0.
    return Resample(source, (source.width - square) / 2, (source.height - square) / 2, square, square, side, side);
}

Bitmap BitmapScaler::Fit(const Bitmap& source, int maxWidth, int maxHeight) {
    if (source.empty() || maxWidth <= 0 || maxHeight <= 0) return Bitmap{};
    // The 1.0 prevents growth. 400 x 200 into 100 x 100 takes min(1, 0.25, 0.5) = 0.25 and gives
    // 100 x 50.
    const double scale = std::min({1.0, double(maxWidth) / source.width, double(maxHeight) / source.height});
    const int w = std::max(1, static_cast<int>(std::lround(source.width * scale)));
    const int h = std::max(1, static_cast<int>(std::lround(source.height * scale)));
    return Resample(source, 0, 0, source.width, source.height, w, h);
}

void BitmapScaler::RoundCorners(Bitmap& rgba, float radius) {
    if (rgba.empty() || rgba.channels != 4 || radius <= 0) return;
    // Half the short side at most, so circles of opposite corners do not overlap.
    const float r = std::min(radius, std::min(rgba.width, rgba.height) / 2.f);
    for (int y = 0; y < rgba.height; ++y) {
        for (int x = 0; x < rgba.width; ++x) {
            // Distance past the corner circle, for pixels in a corner square only.
            const float cx = x + 0.5f < r ? r : (x + 0.5f > rgba.width - r ? rgba.width - r : x + 0.5f);
            const float cy = y + 0.5f < r ? r : (y + 0.5f > rgba.height - r ? rgba.height - r : y + 0.5f);
            // Measured from the pixel's centre. With r = 10, the corner pixel is hypot(9.5, 9.5) -
            // 10, about 3.4 past the circle, and is cleared; one halfway down the left edge is 9.5
            // - 10 = -0.5 and is left alone.
            const float past = std::hypot(x + 0.5f - cx, y + 0.5f - cy) - r;
            if (past <= -0.5f) continue;
            // Fades over one pixel: a centre right on the circle keeps half its alpha, 255
            // becoming 127.
            const float keep = std::clamp(0.5f - past, 0.f, 1.f);
            uint8_t* alpha = rgba.at(x, y) + 3;
            *alpha = static_cast<uint8_t>(*alpha * keep);
        }
    }
}

}  // namespace Engine
