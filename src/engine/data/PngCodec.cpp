/*
 * Decodes PNG bytes into RGBA bitmaps and encodes RGB or RGBA bitmaps into PNG bytes with
 * SDL_image. Decode takes the size straight from the header and checks it before the library sees
 * the data, so an oversized picture costs no pixel memory. Encode wraps the bitmap's pixels in a
 * surface without copying them and saves it through a custom stream that grows the result's byte
 * vector.
 */
#include "engine/data/PngCodec.h"

#include <SDL.h>
#include <SDL_image.h>

#include <cstring>
#include <limits>

namespace Engine {
namespace {

constexpr uint8_t kSignature[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};

// PNG stores integers with the highest byte first: 00 00 01 00 is 256. Widening before the shift
// keeps the top byte out of a signed int's sign bit.
uint32_t ReadBigEndian(const uint8_t* p) {
    return (uint32_t(p[0]) << 24) | (uint32_t(p[1]) << 16) | (uint32_t(p[2]) << 8) | uint32_t(p[3]);
}

void EnsureImageLibrary() {
    // The static makes this run once. The outcome is not passed on; a failed load or save reports
    // its own error.
    static const bool ready = (IMG_Init(IMG_INIT_PNG) & IMG_INIT_PNG) != 0;
    (void)ready;
}

// Returns the reason for refusal, or an empty string when the size is acceptable.
std::string CheckLimits(int width, int height, const PngCodec::Limits& limits) {
    if (width <= 0 || height <= 0) return "PNG declares an empty image";
    // The product is taken in 64 bits, since 65536 x 65536 would already overflow an int.
    if (width > limits.maxWidth || height > limits.maxHeight || int64_t(width) * int64_t(height) > limits.maxPixels)
        return "PNG of " + std::to_string(width) + " x " + std::to_string(height) + " exceeds the limit of " +
               std::to_string(limits.maxWidth) + " x " + std::to_string(limits.maxHeight) + ", " +
               std::to_string(limits.maxPixels) + " pixels";
    return std::string();
}

// Leaves the surface to the caller, who still has to free it.
Bitmap CopyRgba(SDL_Surface* rgba) {
    Bitmap bitmap;
    bitmap.width = rgba->w;
    bitmap.height = rgba->h;
    bitmap.channels = 4;
    bitmap.pixels.resize(bitmap.stride() * size_t(rgba->h));
    SDL_LockSurface(rgba);
    for (int y = 0; y < rgba->h; ++y)
        std::memcpy(bitmap.at(0, y), static_cast<const uint8_t*>(rgba->pixels) + size_t(y) * rgba->pitch,
                    bitmap.stride());
    SDL_UnlockSurface(rgba);
    return bitmap;
}

// A write-only RWops that appends to a byte vector (SDL has none that grows).
struct VectorWriter {
    // Borrowed: the vector must outlive the stream.
    std::vector<uint8_t>* bytes = nullptr;
    // May lie past the end after a seek; the next write then fills the gap with zeros.
    Sint64 position = 0;
};

VectorWriter& Writer(SDL_RWops* rw) { return *static_cast<VectorWriter*>(rw->hidden.unknown.data1); }

Sint64 VectorSize(SDL_RWops* rw) { return Sint64(Writer(rw).bytes->size()); }

Sint64 VectorSeek(SDL_RWops* rw, Sint64 offset, int whence) {
    VectorWriter& w = Writer(rw);
    // Any other `whence` counts from the end: with 100 bytes, an offset of -4 leads to 96.
    Sint64 base = whence == RW_SEEK_SET ? 0 : whence == RW_SEEK_CUR ? w.position : Sint64(w.bytes->size());
    // SDL_SetError returns -1, which is also how a seek reports failure.
    if (base + offset < 0) return SDL_SetError("seek before start");
    w.position = base + offset;
    return w.position;
}

size_t VectorRead(SDL_RWops*, void*, size_t, size_t) { return 0; }

size_t VectorWrite(SDL_RWops* rw, const void* data, size_t size, size_t count) {
    VectorWriter& w = Writer(rw);
    const size_t total = size * count;
    const size_t end = size_t(w.position) + total;
    // Writes inside the existing data overwrite it. With 10 bytes and position 8, writing 4 sets
    // the end to 12: two bytes are replaced and two added.
    if (w.bytes->size() < end) w.bytes->resize(end);
    if (total > 0) std::memcpy(w.bytes->data() + w.position, data, total);
    w.position = Sint64(end);
    // Counts items, not bytes, as SDL expects from a write callback.
    return count;
}

int VectorClose(SDL_RWops* rw) {
    // Frees the writer and the stream, but not the vector, which holds the output.
    delete &Writer(rw);
    SDL_FreeRW(rw);
    return 0;
}

SDL_RWops* OpenVectorWriter(std::vector<uint8_t>& bytes) {
    SDL_RWops* rw = SDL_AllocRW();
    if (!rw) return nullptr;
    rw->size = VectorSize;
    rw->seek = VectorSeek;
    rw->read = VectorRead;
    rw->write = VectorWrite;
    rw->close = VectorClose;
    rw->type = SDL_RWOPS_UNKNOWN;
    // Owned by the stream from here on and deleted by VectorClose, so the stream must be closed,
    // not just freed.
    rw->hidden.unknown.data1 = new VectorWriter{&bytes, 0};
    return rw;
}

}  // namespace

// Needs only the first 24 bytes: 8 of signature, 4 of length, 4 of type and 4 for each side. On
// false, width and height are left untouched.
bool PngCodec::ReadHeaderSize(const void* data, size_t size, int& width, int& height) {
    const auto* p = static_cast<const uint8_t*>(data);
    // Signature, then the IHDR chunk: length 13, type, width, height.
    if (size < 24 || std::memcmp(p, kSignature, 8) != 0 || ReadBigEndian(p + 8) != 13 ||
        std::memcmp(p + 12, "IHDR", 4) != 0)
        return false;
    const uint32_t w = ReadBigEndian(p + 16);
    const uint32_t h = ReadBigEndian(p + 20);
    // A side above int's range is capped, not cast to a negative number, so CheckLimits sees it as
    // huge and not as empty.
    const uint32_t cap = uint32_t(std::numeric_limits<int>::max());
    width = int(w > cap ? cap : w);
    height = int(h > cap ? cap : h);
    return true;
}

PngCodec::DecodeResult PngCodec::Decode(const void* data, size_t size, const Limits& limits) {
    DecodeResult result;
    int width = 0;
    int height = 0;
    if (!data || !ReadHeaderSize(data, size, width, height)) {
        result.error = "not a PNG image";
        return result;
    }
    result.error = CheckLimits(width, height, limits);
    if (!result.error.empty()) return result;
    // SDL_RWFromConstMem takes the size as an int, so a larger one would be cut off by the cast.
    if (size > size_t(std::numeric_limits<int>::max())) {
        result.error = "PNG file too large";
        return result;
    }
    EnsureImageLibrary();
    // The 1 makes the library close the stream, also when loading fails.
    SDL_Surface* decoded = IMG_LoadTyped_RW(SDL_RWFromConstMem(data, int(size)), 1, "PNG");
    if (!decoded) {
        result.error = std::string("damaged PNG: ") + IMG_GetError();
        return result;
    }
    // RGBA files already arrive in the wanted layout; only other kinds need a conversion pass.
    SDL_Surface* rgba = decoded;
    if (decoded->format->format != SDL_PIXELFORMAT_RGBA32) {
        rgba = SDL_ConvertSurfaceFormat(decoded, SDL_PIXELFORMAT_RGBA32, 0);
        // Freed whether or not the conversion worked, which leaves `rgba` as the only surface to
        // release.
        SDL_FreeSurface(decoded);
    }
    if (!rgba) {
        result.error = std::string("cannot convert PNG pixels: ") + SDL_GetError();
        return result;
    }
    result.bitmap = CopyRgba(rgba);
    SDL_FreeSurface(rgba);
    result.error.clear();
    result.ok = true;
    return result;
}

PngCodec::DecodeResult PngCodec::Decode(const std::vector<uint8_t>& bytes, const Limits& limits) {
    return Decode(bytes.data(), bytes.size(), limits);
}

PngCodec::EncodeResult PngCodec::Encode(const Bitmap& bitmap) {
    EncodeResult result;
    // The size check keeps SDL from reading past the end of the vector when the declared sides
    // promise more pixels than it holds.
    if (bitmap.empty() || (bitmap.channels != 3 && bitmap.channels != 4) ||
        bitmap.pixels.size() < bitmap.stride() * size_t(bitmap.height)) {
        result.error = "cannot encode: the bitmap is empty or not RGB/RGBA";
        return result;
    }
    EnsureImageLibrary();
    // RGBA32 and RGB24 both name the byte order in memory, so the pixels need no swapping on
    // either endianness.
    const Uint32 format = bitmap.channels == 4 ? SDL_PIXELFORMAT_RGBA32 : SDL_PIXELFORMAT_RGB24;
    // SDL only reads the pixels here, despite the non-const parameter.
    SDL_Surface* surface =
        SDL_CreateRGBSurfaceWithFormatFrom(const_cast<uint8_t*>(bitmap.pixels.data()), bitmap.width, bitmap.height,
                                           bitmap.channels * 8, int(bitmap.stride()), format);
    // Stays null when the surface could not be made, so one check covers both failures.
    SDL_RWops* rw = surface ? OpenVectorWriter(result.bytes) : nullptr;
    if (!rw) {
        result.error = std::string("cannot encode PNG: ") + SDL_GetError();
        if (surface) SDL_FreeSurface(surface);
        return result;
    }
    // The 1 hands over the stream, which the library closes through VectorClose. The surface only
    // borrows its pixels, so freeing it leaves the bitmap intact.
    const int status = IMG_SavePNG_RW(surface, rw, 1);
    SDL_FreeSurface(surface);
    if (status != 0) {
        result.error = std::string("cannot encode PNG: ") + IMG_GetError();
        // Drops whatever was written before the failure, so a failed result carries no partial
        // file.
        result.bytes.clear();
        return result;
    }
    result.ok = true;
    return result;
}

}  // namespace Engine
