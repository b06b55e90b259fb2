#pragma once
#include <cstdint>

#include "engine/raster/PixelBlend.h"

namespace Engine {

// One row of a scaled copy, blended eight pixels at a time where the processor can (AVX2 on
// x86-64), with exactly the bytes of PixelBlend. Pixel k of `out` takes texel `columns[k]` of the
// source row `in`, `width` texels long; clear texels leave their pixel as it was.
class VectorBlend {
public:
    // Whether the rows below may be called: the processor has the instructions and they are on.
    static bool Available();
    // Turns them off or on again (tests compare both ways); returns whether they were on.
    static bool SetEnabled(bool enabled);

    // PixelBlend::OverPlain over `count` pixels. Returns whether every texel was opaque, so that
    // a row sampling the same source row may copy this one.
    static bool PlainRow(uint32_t* out, const uint8_t* in, int width, const int* columns, int count);
    // PixelBlend::Over, each pixel then cut to `keep`. Returns whether every pixel came out opaque.
    static bool OverRow(uint32_t* out, const uint8_t* in, int width, const int* columns, int count, const Modulation& m,
                        uint32_t keep);
    // PixelBlend::OverSameOrder over `count` pixels.
    static void SameOrderRow(uint32_t* out, const uint8_t* in, int width, const int* columns, int count);
};

}  // namespace Engine
