#include "engine/data/PngCodec.h"

#include <SDL.h>
#include <SDL_image.h>
#include <png.h>
#include <zlib.h>

#include <csetjmp>
#include <cstdio>
#include <cstring>
#include <limits>

namespace Engine {
namespace {

constexpr uint8_t kSignature[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};
constexpr uint32_t kMaxChunkLength = 0x7fffffff;
// Text, profile and unknown chunks libpng keeps (and inflates) are bounded too.
constexpr uint32_t kMaxKeptChunks = 256;
constexpr png_alloc_size_t kMaxChunkBytes = png_alloc_size_t(8) << 20;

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

// A chunk's type for a log line: its four letters, or their codes when they are not letters.
std::string ChunkName(const uint8_t* type) {
    std::string name;
    for (int i = 0; i < 4; ++i) {
        const bool letter = (type[i] >= 'A' && type[i] <= 'Z') || (type[i] >= 'a' && type[i] <= 'z');
        name += letter ? std::string(1, char(type[i])) : "\\x" + std::to_string(type[i]);
    }
    return name;
}

// The fewest bytes of deflated data that can hold the picture's pixels: deflate gives at most
// about 1032 bytes for one (with room to spare), so a file that claims a large picture over a
// few bytes of data is refused before its pixels are allocated.
uint64_t LeastImageDataBytes(const uint8_t* header) {
    const uint64_t width = ReadBigEndian(header), height = ReadBigEndian(header + 4);
    const uint8_t depth = header[8], colour = header[9];
    const uint64_t samples = colour == 2 ? 3 : colour == 4 ? 2 : colour == 6 ? 4 : 1;
    return width * height * samples * depth / 8 / 1100;
}

// The chunk stream before any decoding: a file whose chunks claim more bytes than it holds,
// carry a wrong CRC, do not run from IHDR to IEND or hold too little image data is refused
// here, so the decoder never reads past the end (libpng would spin on such a file when its
// reader cannot say "short"). Bytes after IEND are never read and are left alone.
std::string CheckChunks(const void* data, size_t size) {
    const auto* p = static_cast<const uint8_t*>(data);
    constexpr size_t kFrame = 12;  // length, type, CRC
    uint64_t imageData = 0;
    for (size_t at = sizeof kSignature;;) {
        if (size - at < kFrame) return "damaged PNG: the file ends at byte " + std::to_string(size) + " without IEND";
        const uint32_t length = ReadBigEndian(p + at);
        const uint8_t* type = p + at + 4;
        const std::string where = "chunk " + ChunkName(type) + " at byte " + std::to_string(at);
        if (length > kMaxChunkLength || length > size - at - kFrame)
            return "damaged PNG: " + where + " claims " + std::to_string(length) + " bytes, the file holds " +
                   std::to_string(size - at - kFrame);
        const uLong crc = crc32(crc32(0L, Z_NULL, 0), type, uInt(length + 4));
        if (crc != ReadBigEndian(type + 4 + length)) return "damaged PNG: " + where + " has a wrong CRC";
        const bool header = std::memcmp(type, "IHDR", 4) == 0;
        if (header != (at == sizeof kSignature))
            return "damaged PNG: " + where + (header ? " repeats the header" : " comes before IHDR");
        if (std::memcmp(type, "IDAT", 4) == 0) imageData += length;
        at += kFrame + length;
        if (std::memcmp(type, "IEND", 4) != 0) continue;
        if (imageData < LeastImageDataBytes(p + 16))
            return "damaged PNG: " + std::to_string(imageData) + " bytes of image data cannot hold its pixels";
        return std::string();
    }
}

// What libpng reads from: the bytes in memory, and the reason it stopped.
struct PngReader {
    const uint8_t* data;
    size_t size;
    size_t at;
    char error[160];
};

// A read past the end is an error, never a silent short read.
void ReadFromMemory(png_structp png, png_bytep out, size_t count) {
    auto* reader = static_cast<PngReader*>(png_get_io_ptr(png));
    if (count > reader->size - reader->at) png_error(png, "the file ends inside a chunk");
    std::memcpy(out, reader->data + reader->at, count);
    reader->at += count;
}

void OnPngError(png_structp png, png_const_charp message) {
    auto* reader = static_cast<PngReader*>(png_get_error_ptr(png));
    std::snprintf(reader->error, sizeof reader->error, "%s", message ? message : "unknown error");
    png_longjmp(png, 1);
}

void OnPngWarning(png_structp, png_const_charp) {}

// Every kind of PNG arrives as 8-bit RGBA: palettes and grey expanded, transparency keys
// turned into alpha, 16-bit channels scaled down, interlaced passes put together.
void RequestRgba(png_structp png, png_infop info) {
    const int colour = png_get_color_type(png, info);
    const int depth = png_get_bit_depth(png, info);
    const bool keyed = png_get_valid(png, info, PNG_INFO_tRNS) != 0;
    if (depth == 16) png_set_scale_16(png);
    if (colour == PNG_COLOR_TYPE_PALETTE) png_set_palette_to_rgb(png);
    if (colour == PNG_COLOR_TYPE_GRAY && depth < 8) png_set_expand_gray_1_2_4_to_8(png);
    if (keyed) png_set_tRNS_to_alpha(png);
    if (colour == PNG_COLOR_TYPE_GRAY || colour == PNG_COLOR_TYPE_GRAY_ALPHA) png_set_gray_to_rgb(png);
    if ((colour & PNG_COLOR_MASK_ALPHA) == 0 && !keyed) png_set_filler(png, 0xff, PNG_FILLER_AFTER);
    png_set_interlace_handling(png);
    png_read_update_info(png, info);
}

// libpng reports errors by jumping back here, so this function owns no object with a
// destructor: the bitmap and the row table belong to the caller.
bool ReadRgba(png_structp png, png_infop info, Bitmap& bitmap, std::vector<png_bytep>& rows) {
    if (setjmp(png_jmpbuf(png))) return false;
    png_read_info(png, info);
    RequestRgba(png, info);
    const uint32_t width = png_get_image_width(png, info);
    const uint32_t height = png_get_image_height(png, info);
    if (png_get_rowbytes(png, info) != size_t(width) * 4) png_error(png, "unexpected row layout");
    bitmap.width = int(width);
    bitmap.height = int(height);
    bitmap.channels = 4;
    bitmap.pixels.resize(bitmap.stride() * height);
    rows.resize(height);
    for (uint32_t y = 0; y < height; ++y) rows[y] = bitmap.at(0, int(y));
    png_read_image(png, rows.data());
    return true;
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
    if (result.error.empty()) result.error = CheckChunks(data, size);
    if (!result.error.empty()) return result;
    PngReader reader{static_cast<const uint8_t*>(data), size, 0, {}};
    png_structp png = png_create_read_struct(PNG_LIBPNG_VER_STRING, &reader, OnPngError, OnPngWarning);
    png_infop info = png ? png_create_info_struct(png) : nullptr;
    if (!info) {
        png_destroy_read_struct(&png, nullptr, nullptr);
        result.error = "cannot start the PNG decoder";
        return result;
    }
    png_set_read_fn(png, &reader, ReadFromMemory);
    png_set_user_limits(png, uint32_t(limits.maxWidth), uint32_t(limits.maxHeight));
    png_set_chunk_cache_max(png, kMaxKeptChunks);
    png_set_chunk_malloc_max(png, kMaxChunkBytes);
    std::vector<png_bytep> rows;
    const bool read = ReadRgba(png, info, result.bitmap, rows);
    png_destroy_read_struct(&png, &info, nullptr);
    if (!read) {
        result.bitmap = Bitmap{};
        result.error = std::string("damaged PNG: ") + reader.error;
        return result;
    }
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
