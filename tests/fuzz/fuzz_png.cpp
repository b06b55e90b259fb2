// PNG images: a decoded picture has the size it claims, within the limits, and encoding it
// gives a file that decodes to the same pixels. Each input is decoded as it is (the chunk
// check) and with its CRCs made right (libpng's reading behind it).
#include <cstdint>

#include "engine/data/PngCodec.h"
#include "fuzz/FuzzCheck.h"
#include "fuzz/PngCrcs.h"
#include "fuzz/QuietLog.h"

namespace {

void DecodeAndCheck(const uint8_t* data, size_t size) {
    using Engine::PngCodec;
    PngCodec::Limits limits;
    limits.maxWidth = limits.maxHeight = 1024;  // keeps every execution fast
    limits.maxPixels = 512 * 512;
    auto decoded = PngCodec::Decode(data, size, limits);
    FUZZ_CHECK(decoded.ok != !decoded.error.empty(), "a refused picture says why, a decoded one has no error");
    if (!decoded.ok) return;
    const Engine::Bitmap& b = decoded.bitmap;
    FUZZ_CHECK(b.width > 0 && b.height > 0 && b.width <= limits.maxWidth && b.height <= limits.maxHeight,
               "a decoded picture is within the size limits");
    FUZZ_CHECK(int64_t(b.width) * b.height <= limits.maxPixels, "a decoded picture is within the pixel limit");
    FUZZ_CHECK(b.pixels.size() == b.stride() * size_t(b.height), "the pixels fill the claimed size exactly");
    auto encoded = PngCodec::Encode(b);
    FUZZ_CHECK(encoded.ok, "a decoded picture encodes");
    auto again = PngCodec::Decode(encoded.bytes, limits);
    FUZZ_CHECK(again.ok && again.bitmap.width == b.width && again.bitmap.height == b.height &&
                   again.bitmap.channels == b.channels && again.bitmap.pixels == b.pixels,
               "decode, encode, decode gives the same pixels");
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    QuietLog quiet;
    DecodeAndCheck(data, size);
    const std::vector<uint8_t> mended = WithRightCrcs(data, size);
    DecodeAndCheck(mended.data(), mended.size());
    return 0;
}
