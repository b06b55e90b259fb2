#pragma once
#include "engine/data/Bitmap.h"

namespace Engine {

// Shrinking pictures once, before they are kept, instead of every frame they are drawn.
class BitmapScale {
public:
    // The size that fits `width` x `height` within `maxSide` on the long side, keeping the shape
    // (each side at least 1); the size itself when it fits already.
    static void FitSize(int width, int height, int maxSide, int& outWidth, int& outHeight);

    // `source` shrunk to fit `maxSide` (area average, colour weighted by alpha so clear pixels
    // do not darken the edges); a copy when it fits already. RGBA or RGB.
    static Bitmap ShrinkToFit(const Bitmap& source, int maxSide);
};

}  // namespace Engine
