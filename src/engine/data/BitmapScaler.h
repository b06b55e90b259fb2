#pragma once
#include "engine/data/Bitmap.h"

namespace Engine {

// Off-screen picture work for a worker thread: shrinking by area averaging and rounding the
// corners of an RGBA picture.
class BitmapScaler {
public:
    // The centre square of `source` (RGB or RGBA), shrunk to side x side, as RGBA. A source
    // smaller than the square is scaled up by the same rule.
    static Bitmap SquareThumbnail(const Bitmap& source, int side);
    // `source` shrunk (never grown) to fit inside maxWidth x maxHeight, keeping its shape, as RGBA.
    static Bitmap Fit(const Bitmap& source, int maxWidth, int maxHeight);
    // Clears the corners outside circles of `radius` pixels, with a soft one-pixel edge.
    static void RoundCorners(Bitmap& rgba, float radius);

private:
    static Bitmap Resample(const Bitmap& source, int x0, int y0, int width, int height, int outWidth, int outHeight);
};

}  // namespace Engine
