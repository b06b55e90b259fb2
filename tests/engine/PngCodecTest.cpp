/*
 * Sends bitmaps through PngCodec in memory and checks the pixels that come back, the errors for
 * bad input and the size limits set on a picture. Pattern builds source pictures whose pixels can
 * be computed. HeaderOnly builds a stream that declares a size but holds no image data, so a
 * refusal by size can be told from a failure later in decoding. The tests share no state and can
 * run in any order.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "engine/data/PngCodec.h"

using Engine::Bitmap;
using Engine::PngCodec;

namespace {

// The three factors make neighbouring columns, rows and channels differ, so swapped channels or a
// shifted row fail the comparison. Sums wrap at 256: x = 36, y = 20, c = 3 gives 252 + 260 + 183 =
// 695, stored as 183.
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

// Gives 33 bytes: the 8-byte signature and one IHDR chunk of 13 data bytes, with zeros in place of
// a computed CRC. With no chunk after it, the result cannot decode to a picture whatever size it
// declares.
std::vector<uint8_t> HeaderOnly(uint32_t width, uint32_t height) {
    std::vector<uint8_t> bytes = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n', 0, 0, 0, 13, 'I', 'H', 'D', 'R'};
    // PNG stores integers with the high byte first, so 8193 (0x2001) is written as 00 00 20 01.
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
    // The source has three bytes per pixel and the result four, so pixels are compared through
    // at() and not as whole vectors.
    for (int y = 0; y < 3; ++y)
        for (int x = 0; x < 5; ++x) {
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
    // The slices below depend on this: size() - 20 is unsigned and would wrap for a shorter file,
    // and begin() + 33 has to stay inside it.
    ASSERT_GT(good.size(), 100u);
    // The cuts follow the file's structure: 8 bytes leave the signature alone, 33 add the whole
    // IHDR chunk, and dropping the last 20 removes the 12-byte IEND chunk and the tail of the
    // chunk before it.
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
    // Starting at 60 leaves the signature and IHDR as they were, so the damage falls on what comes
    // after a valid header.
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
    // 8193 x 1 holds few pixels, so the length of a side is what refuses it, while 5000 x 5000
    // tries a total of 25,000,000. The largest pair would overflow a 32-bit product.
    const Case cases[] = {{8193, 1, true}, {1, 8193, true}, {5000, 5000, true},
                          {0, 10, true},   {10, 0, true},   {0xffffffffu, 0xffffffffu, true},
                          {16, 16, false}};
    for (const auto& c : cases) {
        auto r = PngCodec::Decode(HeaderOnly(c.width, c.height));
        EXPECT_FALSE(r.ok);
        // A header within the limits reaches the decoder, which then finds no image data.
        const bool byLimit = r.error.find("limit") != std::string::npos || r.error.find("empty") != std::string::npos;
        // Decode fails for every case, so only the wording of the error tells an early refusal
        // from a later failure. Rewording those messages without "limit" or "empty" breaks this
        // test.
        EXPECT_EQ(byLimit, c.refused) << c.width << " x " << c.height << ": " << r.error;
    }
}

TEST(PngCodecTest, LimitsAreConfigurable) {
    const auto bytes = PngCodec::Encode(Pattern(40, 30, 4)).bytes;
    PngCodec::Limits narrow;
    narrow.maxWidth = 39;
    EXPECT_FALSE(PngCodec::Decode(bytes, narrow).ok);
    PngCodec::Limits few;
    // The picture has 40 x 30 = 1200 pixels, so 1199 is one too few and 1200 just fits: the limit
    // is inclusive.
    few.maxPixels = 1199;
    EXPECT_FALSE(PngCodec::Decode(bytes, few).ok);
    few.maxPixels = 1200;
    EXPECT_TRUE(PngCodec::Decode(bytes, few).ok);
}

TEST(PngCodecTest, EncodeRefusesBitmapsItCannotWrite) {
    Bitmap empty;
    Bitmap gray = Pattern(4, 4, 4);
    // The 64 bytes of pixels stay, more than one channel needs, so the channel count alone must
    // cause the refusal.
    gray.channels = 1;
    Bitmap shortPixels = Pattern(4, 4, 4);
    // A 4 x 4 picture of four channels needs 64 bytes; with 10, an encoder that trusted the size
    // fields would read past the end.
    shortPixels.pixels.resize(10);
    for (const Bitmap* b : {&empty, &gray, &shortPixels}) {
        auto r = PngCodec::Encode(*b);
        EXPECT_FALSE(r.ok);
        EXPECT_FALSE(r.error.empty());
        EXPECT_TRUE(r.bytes.empty());
    }
}

}  // namespace
