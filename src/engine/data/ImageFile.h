#pragma once
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "engine/data/Bitmap.h"

namespace Engine {

struct ImageFileResult {
    bool ok = false;
    Bitmap bitmap;  // RGBA
    std::string error;
};

// Packaged pictures to RGBA pixels: PNG through the PNG codec, SVG through SDL_image's
// rasteriser at the size the document declares. Both refuse oversized pictures before
// allocating their pixels.
class ImageFile {
public:
    static constexpr int kMaxSide = 8192;
    static constexpr size_t kMaxFileBytes = 64u * 1024u * 1024u;

    static ImageFileResult DecodePng(const std::vector<uint8_t>& bytes);
    static ImageFileResult DecodeSvg(const std::vector<uint8_t>& bytes);

    // Width and height of the root <svg> element (width/height attributes in pixels, else the
    // viewBox); false when neither is readable.
    static bool ReadSvgSize(const std::string& text, int& width, int& height);
};

}  // namespace Engine
