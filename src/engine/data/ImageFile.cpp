/*
 * Turns PNG or SVG bytes into RGBA bitmaps and reports refusals as a result carrying an error
 * text. Both decoders bound the byte count first, then the picture's sides, and allocate pixels
 * last. PNG bytes go to PngCodec with tightened limits. For SVG, regular expressions read a size
 * from the root tag, SDL_image rasterises at that size, and the surface is copied into a Bitmap.
 * No state is kept between calls.
 */
#include "engine/data/ImageFile.h"

#include <SDL.h>
#include <SDL_image.h>

#include <cmath>
#include <cstdlib>
#include <cstring>
#include <regex>

#include "engine/data/PngCodec.h"

namespace Engine {
namespace {

ImageFileResult Fail(std::string error) {
    ImageFileResult r;
    r.error = std::move(error);
    return r;
}

// The opening tag of the root element, or empty.
std::string RootSvgTag(const std::string& text) {
    const size_t open = text.find("<svg");
    if (open == std::string::npos) return {};
    const size_t close = text.find('>', open);
    if (close == std::string::npos) return {};
    // The closing '>' is left out: a root of <svg width="8"> comes back as <svg width="8".
    return text.substr(open, close - open);
}

// strtod does not throw: an absurd number becomes huge and is refused as too large.
double Number(const std::string& text) { return std::strtod(text.c_str(), nullptr); }

bool ReadAttribute(const std::string& tag, const char* name, std::string& value) {
    // The whitespace demanded before the name keeps "width" from matching inside "stroke-width".
    // The captured group leaves out the quotes.
    const std::regex re(std::string("\\s") + name + "\\s*=\\s*[\"']([^\"']*)[\"']");
    std::smatch m;
    if (!std::regex_search(tag, m, re)) return false;
    value = m[1].str();
    return true;
}

// A length in pixels ("120", "120px", "120.5"); other units are not sizes we can trust.
bool ReadPixels(const std::string& value, double& out) {
    // The whole value must match, so "100%" and "10em" fail and ReadSvgSize turns to the viewBox.
    // ".5" is accepted, "-5" is not.
    const std::regex re("^\\s*([0-9]*\\.?[0-9]+)\\s*(px)?\\s*$");
    std::smatch m;
    if (!std::regex_match(value, m, re)) return false;
    out = Number(m[1].str());
    return out > 0;
}

bool ReadViewBox(const std::string& value, double& width, double& height) {
    // Four numbers parted by spaces or commas. The first two are the origin, checked for form
    // only; "0 0 24 12" gives 24 by 12.
    const std::regex re("^\\s*-?[0-9.]+[\\s,]+-?[0-9.]+[\\s,]+([0-9]*\\.?[0-9]+)[\\s,]+([0-9]*\\.?[0-9]+)\\s*$");
    std::smatch m;
    if (!std::regex_match(value, m, re)) return false;
    width = Number(m[1].str());
    height = Number(m[2].str());
    return width > 0 && height > 0;
}

Bitmap BitmapFromSurface(SDL_Surface* surface) {
    Bitmap b;
    // Makes a second surface, freed below; the source stays the caller's. On failure the empty
    // bitmap tells DecodeSvg that the conversion failed.
    SDL_Surface* rgba = SDL_ConvertSurfaceFormat(surface, SDL_PIXELFORMAT_RGBA32, 0);
    if (!rgba) return b;
    b.width = rgba->w;
    b.height = rgba->h;
    b.channels = 4;
    b.pixels.resize(b.stride() * static_cast<size_t>(b.height));
    SDL_LockSurface(rgba);
    // Copied row by row, because a surface's pitch may be larger than the bitmap's stride.
    for (int y = 0; y < b.height; ++y)
        std::memcpy(b.at(0, y), static_cast<const uint8_t*>(rgba->pixels) + static_cast<size_t>(y) * rgba->pitch,
                    b.stride());
    SDL_UnlockSurface(rgba);
    SDL_FreeSurface(rgba);
    return b;
}

}  // namespace

ImageFileResult ImageFile::DecodePng(const std::vector<uint8_t>& bytes) {
    if (bytes.size() > kMaxFileBytes) return Fail("file too large");
    PngLimits limits;
    limits.maxWidth = kMaxSide;
    limits.maxHeight = kMaxSide;
    auto decoded = PngCodec::Decode(bytes, limits);
    if (!decoded.ok) return Fail(decoded.error);
    ImageFileResult r;
    r.ok = true;
    r.bitmap = std::move(decoded.bitmap);
    return r;
}

bool ImageFile::ReadSvgSize(const std::string& text, int& width, int& height) {
    const std::string tag = RootSvgTag(text);
    if (tag.empty()) return false;
    std::string w, h, box;
    double wd = 0, hd = 0;
    const bool sized =
        ReadAttribute(tag, "width", w) && ReadAttribute(tag, "height", h) && ReadPixels(w, wd) && ReadPixels(h, hd);
    // The attributes count only as a pair: width="100" without a height falls back to the viewBox,
    // which overwrites both numbers.
    if (!sized && !(ReadAttribute(tag, "viewBox", box) && ReadViewBox(box, wd, hd))) return false;
    // Must come before the casts, since converting a double beyond int's range is undefined. Sides
    // above 32768 end here; 9000 passes and is refused by DecodeSvg.
    if (wd > kMaxSide * 4.0 || hd > kMaxSide * 4.0) {
        width = kMaxSide + 1;  // reported as too large by the caller
        height = kMaxSide + 1;
        return true;
    }
    // Rounded up, so 120.5 becomes 121 and 0.3 becomes 1, not 0.
    width = static_cast<int>(std::ceil(wd));
    height = static_cast<int>(std::ceil(hd));
    return true;
}

ImageFileResult ImageFile::DecodeSvg(const std::vector<uint8_t>& bytes) {
    if (bytes.size() > kMaxFileBytes) return Fail("file too large");
    const std::string text(bytes.begin(), bytes.end());
    int width = 0, height = 0;
    if (!ReadSvgSize(text, width, height)) return Fail("SVG without a readable size");
    if (width > kMaxSide || height > kMaxSide) return Fail("SVG larger than " + std::to_string(kMaxSide) + " pixels");
    // The stream reads `bytes` in place, and the size check above makes the cast to int fit.
    SDL_RWops* rw = SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
    // Rasterising at the declared size keeps a hostile document from choosing its own.
    SDL_Surface* surface = rw ? IMG_LoadSizedSVG_RW(rw, width, height) : nullptr;
    if (rw) SDL_RWclose(rw);
    if (!surface) return Fail(std::string("SVG not readable: ") + IMG_GetError());
    ImageFileResult r;
    r.bitmap = BitmapFromSurface(surface);
    SDL_FreeSurface(surface);
    r.ok = !r.bitmap.empty();
    if (!r.ok) r.error = "SVG conversion failed";
    return r;
}

}  // namespace Engine
