/*
 * Saves and loads PNG pictures and measures how far two of them differ. Compare counts the
 * differing pixels and boxes them in, and Describe turns that result into text for a test's
 * message. Failures come back as values: false, an empty bitmap, or sameSize left false.
 */
#include "support/Pictures.h"

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <vector>

#include "engine/data/PngCodec.h"

namespace Pictures {

bool Save(const Engine::Bitmap& bitmap, const std::string& path) {
    // Encoded before the file is opened, so a failed encode leaves an existing file as it was.
    const Engine::PngCodec::EncodeResult png = Engine::PngCodec::Encode(bitmap);
    if (!png.ok) return false;
    std::error_code ec;
    // An error here is not reported by itself: if the folder is missing, the open below fails and
    // the stream's state gives false.
    std::filesystem::create_directories(std::filesystem::path(path).parent_path(), ec);
    std::ofstream out(path, std::ios::binary);
    out.write(reinterpret_cast<const char*>(png.bytes.data()), static_cast<std::streamsize>(png.bytes.size()));
    return static_cast<bool>(out);
}

Engine::Bitmap Load(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) return {};
    const std::vector<uint8_t> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    Engine::PngCodec::DecodeResult decoded = Engine::PngCodec::Decode(bytes);
    return decoded.ok ? std::move(decoded.bitmap) : Engine::Bitmap{};
}

namespace {

// A channel the bitmap lacks reads as 255, which keeps the read within the pixel's own bytes.
int Channel(const Engine::Bitmap& b, int x, int y, int c) { return c < b.channels ? b.at(x, y)[c] : 255; }

}  // namespace

// Alpha is not compared. With a tolerance of 8, channels 8 apart still match and 9 apart differ.
Difference Compare(const Engine::Bitmap& got, const Engine::Bitmap& want, int channelTolerance) {
    Difference d;
    // Two empty pictures do not count as the same size, so a comparison of two missing files
    // cannot pass; total stays 0 and Fraction gives 1.
    d.sameSize = got.width == want.width && got.height == want.height && !got.empty();
    if (!d.sameSize) return d;
    d.total = long(got.width) * got.height;
    // The box starts inside out (right and bottom are -1), so the first differing pixel sets its
    // four sides.
    d.left = got.width;
    d.top = got.height;
    for (int y = 0; y < got.height; ++y)
        for (int x = 0; x < got.width; ++x) {
            bool differs = false;
            for (int c = 0; c < 3 && !differs; ++c)
                differs = std::abs(Channel(got, x, y, c) - Channel(want, x, y, c)) > channelTolerance;
            if (!differs) continue;
            ++d.differing;
            d.left = std::min(d.left, x);
            d.top = std::min(d.top, y);
            d.right = std::max(d.right, x);
            d.bottom = std::max(d.bottom, y);
        }
    return d;
}

std::string Difference::Describe() const {
    if (!sameSize) return "the pictures differ in size (or one is missing)";
    if (!differing) return "no pixel differs";
    return std::to_string(differing) + " of " + std::to_string(total) + " pixels differ, within x " +
           std::to_string(left) + ".." + std::to_string(right) + ", y " + std::to_string(top) + ".." +
           std::to_string(bottom) + " (origin top left)";
}

int Contrast(const uint8_t* a, const uint8_t* b) {
    int d = 0;
    for (int c = 0; c < 3; ++c) d = std::max(d, std::abs(int(a[c]) - int(b[c])));
    return d;
}

// (220, 210, 200) passes, with a low of 200 and a spread of 20; (255, 230, 200) fails on its
// spread of 55.
bool IsWhite(const uint8_t* p) {
    const int low = std::min({p[0], p[1], p[2]}), high = std::max({p[0], p[1], p[2]});
    return low > 190 && high - low < 30;
}

}  // namespace Pictures
