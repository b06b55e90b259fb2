#pragma once
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "engine/data/Bitmap.h"

namespace Engine {

// Refusal limits for untrusted images.
struct PngLimits {
    int maxWidth = 8192;
    int maxHeight = 8192;
    int64_t maxPixels = 4096LL * 4096LL;
};

struct PngDecodeResult {
    bool ok = false;
    Bitmap bitmap;  // RGBA
    std::string error;
};

struct PngEncodeResult {
    bool ok = false;
    std::vector<uint8_t> bytes;
    std::string error;
};

// PNG to pixels and back. Decoding checks the declared size and then the whole chunk stream
// (every chunk inside the file, its CRC right, IHDR first and IEND last) before libpng
// inflates anything, so a small hostile file can neither claim gigabytes nor make the decoder
// read past its end; libpng then reads from memory that refuses a short read. Encoding goes
// through SDL_image.
class PngCodec {
public:
    using Limits = PngLimits;
    using DecodeResult = PngDecodeResult;
    using EncodeResult = PngEncodeResult;

    static DecodeResult Decode(const void* data, size_t size, const Limits& limits = Limits{});
    static DecodeResult Decode(const std::vector<uint8_t>& bytes, const Limits& limits = Limits{});
    // Accepts RGB (3 channels) or RGBA (4) bitmaps; the PNG keeps the channel count.
    static EncodeResult Encode(const Bitmap& bitmap);

    // Width and height declared in the header; false when the bytes do not start like a PNG.
    static bool ReadHeaderSize(const void* data, size_t size, int& width, int& height);
};

}  // namespace Engine
