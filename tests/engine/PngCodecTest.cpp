/*
 * Tests the PNG codec in both directions and its handling of bad input. Bitmaps from a formula are
 * encoded and decoded again, while hand-built files cover colour types the encoder is not asked
 * for, broken chunk streams and oversized headers. The results carry an ok flag and an error text,
 * and a refused file must leave the bitmap empty. Many cases are cut or patched at fixed offsets,
 * which rely on the signature and the header chunk filling the first 33 bytes.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "engine/data/PngCodec.h"
#include "support/PngBytes.h"

using Engine::Bitmap;
using Engine::PngCodec;
using TestSupport::PngBytes;

namespace {

// The factors make neighbouring pixels, rows and channels differ, so swapped channels or shifted
// rows show up. Values wrap at 256: x = 36, y = 20, c = 3 gives 252 + 260 + 183 = 695, stored as
// 183.
Bitmap Pattern(int width, int height, int channels) {
    Bitmap b;
    b.width = width;
    b.height = height;
    b.channels = channels;
    b.pixels.resize(b.stride() * height);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            for (int c = 0; c < channels; ++c) b.at(x, y)[c] = uint8_t(x * 7 + y * 13 + c * 61);
    return b;
}

// Builds the signature and a header chunk with nothing after them, 33 bytes in all: 8 + 4 for the
// length + 4 for the type + 13 of data + 4 for the CRC. The size fields are big-endian, so 5000
// becomes 00 00 13 88.
std::vector<uint8_t> HeaderOnly(uint32_t width, uint32_t height) {
    std::vector<uint8_t> bytes = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n', 0, 0, 0, 13, 'I', 'H', 'D', 'R'};
    for (uint32_t v : {width, height})
        for (int shift = 24; shift >= 0; shift -= 8) bytes.push_back(uint8_t(v >> shift));
    for (uint8_t b : {8, 6, 0, 0, 0, 0, 0, 0, 0}) bytes.push_back(b);  // depth, colour type, ..., CRC
    return bytes;
}

TEST(PngCodecTest, RgbaRoundTripKeepsEveryPixel) {
    const Bitmap source = Pattern(37, 21, 4);  // odd width: rows are not padded
    auto encoded = PngCodec::Encode(source);
    ASSERT_TRUE(encoded.ok) << encoded.error;
    int w = 0, h = 0;
    // The size can be read from the encoded bytes without decoding the pixels.
    ASSERT_TRUE(PngCodec::ReadHeaderSize(encoded.bytes.data(), encoded.bytes.size(), w, h));
    EXPECT_EQ(w, 37);
    EXPECT_EQ(h, 21);
    auto decoded = PngCodec::Decode(encoded.bytes);
    ASSERT_TRUE(decoded.ok) << decoded.error;
    EXPECT_EQ(decoded.bitmap.width, 37);
    EXPECT_EQ(decoded.bitmap.height, 21);
    EXPECT_EQ(decoded.bitmap.channels, 4);
    EXPECT_EQ(decoded.bitmap.pixels, source.pixels);
}

TEST(PngCodecTest, RgbDecodesToOpaqueRgba) {
    const Bitmap source = Pattern(5, 3, 3);
    auto encoded = PngCodec::Encode(source);
    ASSERT_TRUE(encoded.ok) << encoded.error;
    auto decoded = PngCodec::Decode(encoded.bytes);
    ASSERT_TRUE(decoded.ok) << decoded.error;
    for (int y = 0; y < 3; ++y)
        for (int x = 0; x < 5; ++x) {
            // The two pointers step differently: four bytes per pixel in the decoded bitmap, three
            // in the source.
            const uint8_t* px = decoded.bitmap.at(x, y);
            const uint8_t* src = source.at(x, y);
            EXPECT_EQ(px[0], src[0]);
            EXPECT_EQ(px[1], src[1]);
            EXPECT_EQ(px[2], src[2]);
            EXPECT_EQ(px[3], 255);
        }
}

TEST(PngCodecTest, DamagedPngIsAnErrorNotACrash) {
    const auto good = PngCodec::Encode(Pattern(64, 64, 4)).bytes;
    // The cuts below need this much data, and the unsigned size() - 20 would wrap around for a
    // shorter file.
    ASSERT_GT(good.size(), 100u);
    // The cuts fall after the signature (8 bytes), after the header chunk (33), in the middle, and
    // 20 bytes before the end, which removes the 12-byte IEND and eight bytes before it.
    std::vector<std::vector<uint8_t>> cases = {
        {},
        {'G', 'I', 'F', '8', '9', 'a'},
        std::vector<uint8_t>(good.begin(), good.begin() + 8),
        std::vector<uint8_t>(good.begin(), good.begin() + 33),
        std::vector<uint8_t>(good.begin(), good.begin() + good.size() / 2),
        std::vector<uint8_t>(good.begin(), good.end() - 20),
        HeaderOnly(16, 16),
    };
    std::vector<uint8_t> corrupted = good;
    // Flips bits in every seventh byte, starting past the header chunk and stopping before IEND,
    // so the file still looks like a PNG at both ends.
    for (size_t i = 60; i < corrupted.size() - 20; i += 7) corrupted[i] ^= 0x5a;
    cases.push_back(corrupted);
    for (size_t i = 0; i < cases.size(); ++i) {
        auto r = PngCodec::Decode(cases[i]);
        EXPECT_FALSE(r.ok) << "case " << i;
        EXPECT_FALSE(r.error.empty()) << "case " << i;
        EXPECT_TRUE(r.bitmap.empty()) << "case " << i;
    }
    EXPECT_FALSE(PngCodec::Decode(nullptr, 10).ok);
}

TEST(PngCodecTest, OversizeHeaderIsRefusedBeforeDecoding) {
    struct Case {
        uint32_t width;
        uint32_t height;
        bool refused;
    };
    // The 5000 x 5000 case has 25,000,000 pixels although each side is well below 8193. The
    // largest 32-bit sizes check that a huge width and height are refused and do not slip through
    // as negative numbers or an overflowed product.
    const Case cases[] = {{8193, 1, true}, {1, 8193, true}, {5000, 5000, true},
                          {0, 10, true},   {10, 0, true},   {0xffffffffu, 0xffffffffu, true},
                          {16, 16, false}};
    for (const auto& c : cases) {
        auto r = PngCodec::Decode(HeaderOnly(c.width, c.height));
        // Decoding fails for every case, because none has image data, so only the error text tells
        // a refusal by size from a failure in the decoder.
        EXPECT_FALSE(r.ok);
        // A header within the limits reaches the decoder, which then finds no image data.
        const bool byLimit = r.error.find("limit") != std::string::npos || r.error.find("empty") != std::string::npos;
        EXPECT_EQ(byLimit, c.refused) << c.width << " x " << c.height << ": " << r.error;
    }
}

TEST(PngCodecTest, LimitsAreConfigurable) {
    const auto bytes = PngCodec::Encode(Pattern(40, 30, 4)).bytes;
    PngCodec::Limits narrow;
    narrow.maxWidth = 39;
    EXPECT_FALSE(PngCodec::Decode(bytes, narrow).ok);
    PngCodec::Limits few;
    // The image has 40 * 30 = 1200 pixels. A limit of 1199 refuses it and 1200 accepts it, so the
    // limit itself is still allowed.
    few.maxPixels = 1199;
    EXPECT_FALSE(PngCodec::Decode(bytes, few).ok);
    few.maxPixels = 1200;
    EXPECT_TRUE(PngCodec::Decode(bytes, few).ok);
}

struct LyingCase {
    const char* name;
    PngBytes::Bytes bytes;
    const char* reason;  // part of the error
};

// Derives most cases from one good file by inserting or cutting at byte 33, the first position
// after the header chunk.
std::vector<LyingCase> LyingFiles() {
    const PngBytes::Bytes good = PngCodec::Encode(Pattern(6, 4, 4)).bytes;
    std::vector<LyingCase> cases;
    cases.push_back({"overlong tRNS", PngBytes::OverlongTransparency(), "chunk tRNS at byte 93 claims 256 bytes"});
    PngBytes::Bytes huge = good;
    // The length bytes 80 00 00 00 are 2^31 = 2147483648, one more than the largest chunk length
    // PNG permits.
    huge.insert(huge.begin() + 33, {0x80, 0, 0, 0, 't', 'E', 'X', 't'});
    cases.push_back({"a chunk longer than PNG allows", huge, "claims 2147483648 bytes"});
    PngBytes::Bytes text(good.begin(), good.begin() + 33);
    PngBytes::Chunk(text, "tEXt", {'a', 0, 'b'});
    // The last byte of a chunk belongs to its CRC, so flipping one bit there spoils the checksum
    // and leaves the text intact.
    text.back() ^= 1;
    text.insert(text.end(), good.begin() + 33, good.end());
    cases.push_back({"a wrong CRC in an ancillary chunk", text, "tEXt at byte 33 has a wrong CRC"});
    // IEND carries no data, so it is exactly 12 bytes: length, type and CRC.
    cases.push_back({"no IEND", PngBytes::Bytes(good.begin(), good.end() - 12), "without IEND"});
    PngBytes::Bytes twice(good.begin(), good.begin() + 33);
    // Copying from byte 8 skips only the signature, so the header chunk appears a second time at
    // byte 33.
    twice.insert(twice.end(), good.begin() + 8, good.end());
    cases.push_back({"a second IHDR", twice, "IHDR at byte 33 repeats the header"});
    return cases;
}

// libpng in SDL_image spun for ever on the first file; every one of these is refused, with
// the reason, before any pixel is inflated.
TEST(PngCodecTest, AChunkStreamThatLiesIsRefusedWithItsReason) {
    for (const LyingCase& c : LyingFiles()) {
        auto r = PngCodec::Decode(c.bytes);
        EXPECT_FALSE(r.ok) << c.name;
        EXPECT_NE(r.error.find(c.reason), std::string::npos) << c.name << ": " << r.error;
        EXPECT_TRUE(r.bitmap.empty()) << c.name;
    }
}

struct KindCase {
    const char* name;
    PngBytes::Bytes bytes;
    std::vector<uint8_t> rgba;  // the pixels it shows, row by row
};

std::vector<KindCase> EveryKind() {
    using P = PngBytes;
    // Four RGB entries. In the first case tRNS has one byte, so entry 0 gets alpha 16 and entry 1
    // stays opaque. In the 2-bit case 0xD8 is 11 01 10 00, which selects entries 3, 1 and 2; the
    // last two bits are padding. Likewise 0xA0 in 1-bit grey starts with 1 0 1: white, black,
    // white.
    const P::Bytes palette = {10, 20, 30, 40, 50, 60, 70, 80, 90, 100, 110, 120};
    std::vector<KindCase> cases = {
        {"palette with transparency",
         P::File(P::Header(2, 1, 8, P::Palette), {{"PLTE", palette}, {"tRNS", {16}}}, {{0, 1}}),
         {10, 20, 30, 16, 40, 50, 60, 255}},
        {"2-bit palette",
         P::File(P::Header(3, 1, 2, P::Palette), {{"PLTE", palette}}, {{0xD8}}),
         {100, 110, 120, 255, 40, 50, 60, 255, 70, 80, 90, 255}},
        {"grey", P::File(P::Header(2, 1, 8, P::Grey), {}, {{0, 200}}), {0, 0, 0, 255, 200, 200, 200, 255}},
        {"1-bit grey",
         P::File(P::Header(3, 1, 1, P::Grey), {}, {{0xA0}}),
         {255, 255, 255, 255, 0, 0, 0, 255, 255, 255, 255, 255}},
        {"grey with a transparency key",
         P::File(P::Header(2, 1, 8, P::Grey), {{"tRNS", {0, 200}}}, {{7, 200}}),
         {7, 7, 7, 255, 200, 200, 200, 0}},
        {"grey and alpha", P::File(P::Header(1, 1, 8, P::GreyAlpha), {}, {{50, 128}}), {50, 50, 50, 128}},
        {"16-bit RGBA",
         P::File(P::Header(1, 1, 16, P::Rgba), {}, {{0x12, 0x12, 0xAB, 0xAB, 0xFF, 0xFF, 0x80, 0x80}}),
         {0x12, 0xAB, 0xFF, 0x80}},
        {"16-bit grey", P::File(P::Header(1, 1, 16, P::Grey), {}, {{0x40, 0x40}}), {0x40, 0x40, 0x40, 255}},
    };
    // Interlaced: 9 x 9 RGB, so that all seven passes carry pixels.
    P::Rows rows;
    std::vector<uint8_t> rgba;
    for (int y = 0; y < 9; ++y) {
        rows.emplace_back();
        for (int x = 0; x < 9; ++x) {
            // Red follows x, green follows y and blue their product, so a pixel put in the wrong
            // place by the interlacing shows. The largest value is 8 * 20 = 160, so nothing wraps.
            const uint8_t px[3] = {uint8_t(x * 20), uint8_t(y * 20), uint8_t(x * y)};
            rows.back().insert(rows.back().end(), px, px + 3);
            rgba.insert(rgba.end(), {px[0], px[1], px[2], 255});
        }
    }
    cases.push_back({"interlaced RGB", P::File(P::Header(9, 9, 8, P::Rgb, true), {}, P::Adam7(rows, 9, 3)), rgba});
    return cases;
}

TEST(PngCodecTest, EveryKindOfPngDecodesToRgba) {
    for (const KindCase& c : EveryKind()) {
        auto r = PngCodec::Decode(c.bytes);
        ASSERT_TRUE(r.ok) << c.name << ": " << r.error;
        EXPECT_EQ(r.bitmap.channels, 4) << c.name;
        EXPECT_EQ(r.bitmap.pixels, c.rgba) << c.name;
    }
}

TEST(PngCodecTest, EncodeRefusesBitmapsItCannotWrite) {
    Bitmap empty;
    // Keeps the buffer of a four-channel bitmap and changes only the channel count, so it is not
    // refused for lack of data. The next one has a valid shape but only 10 of its 64 bytes.
    Bitmap gray = Pattern(4, 4, 4);
    gray.channels = 1;
    Bitmap shortPixels = Pattern(4, 4, 4);
    shortPixels.pixels.resize(10);
    for (const Bitmap* b : {&empty, &gray, &shortPixels}) {
        auto r = PngCodec::Encode(*b);
        EXPECT_FALSE(r.ok);
        EXPECT_FALSE(r.error.empty());
        EXPECT_TRUE(r.bytes.empty());
    }
}

}  // namespace
