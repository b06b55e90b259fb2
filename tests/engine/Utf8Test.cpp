/*
 * Checks UTF-8 decoding against fixed byte strings, encoding by a round trip, and truncation under
 * a character limit and a byte limit at once. Broken input must come out as U+FFFD instead of
 * failing or vanishing.
 */
#include <gtest/gtest.h>

#include <sstream>
#include <string>

#include "engine/base/Utf8.h"

using namespace Engine;

namespace {
struct DecodeCase {
    std::string bytes;
    std::u32string expected;
};

class Utf8Decode : public ::testing::TestWithParam<DecodeCase> {};

TEST_P(Utf8Decode, GivesCodePointsAndReplacesBrokenBytes) {
    EXPECT_EQ(Utf8::Decode(GetParam().bytes), GetParam().expected);
}

// In the broken cases each bad byte gives its own U+FFFD: the three bytes of an encoded surrogate
// become three marks, not one.
INSTANTIATE_TEST_SUITE_P(Cases, Utf8Decode,
                         ::testing::Values(DecodeCase{"abc", U"abc"}, DecodeCase{"\xD7\xA9", U"\u05E9"},
                                           DecodeCase{"\xE8\xAA\x9E", U"\u8A9E"},
                                           DecodeCase{"\xF0\x9F\x98\x80", U"\U0001F600"},
                                           DecodeCase{"a\xD7", U"a\uFFFD"},                    // cut short
                                           DecodeCase{"\xC0\xAF", U"\uFFFD\uFFFD"},            // overlong
                                           DecodeCase{"\xED\xA0\x80", U"\uFFFD\uFFFD\uFFFD"},  // surrogate
                                           DecodeCase{"\xFF", U"\uFFFD"}),
                         [](const auto& info) {
                             // Test names cannot hold raw bytes, so they are spelled in hex: D7 A9
                             // becomes BytesD7A9. Without the step through unsigned char, a
                             // negative char would print as FFFFFFD7.
                             std::ostringstream hex;
                             for (const char c : info.param.bytes)
                                 hex << std::hex << std::uppercase << int(static_cast<unsigned char>(c));
                             return "Bytes" + hex.str();
                         });

TEST(Utf8, EncodeRoundTrips) {
    std::u32string s = U"a\u05E9\u8A9E\U0001F600";
    EXPECT_EQ(Utf8::Decode(Utf8::Encode(s)), s);
}
TEST(Utf8, TruncateCutsBetweenCharactersOnly) {
    struct Case {
        std::string text;
        size_t characters, bytes;
        std::string kept;
    };
    const std::string heart = "\xe2\x99\xa5", e = "\xc3\xa9";  // 3 and 2 bytes
    // Both limits hold and the tighter one decides. Two hearts within 4 bytes keep one, since the
    // second would end at byte 6; "a" and the two-byte letter within 2 bytes keep only "a".
    const Case cases[] = {
        {"abc", 5, 100, "abc"},
        {"abcdef", 3, 100, "abc"},
        {heart + heart + heart, 2, 100, heart + heart},
        {heart + heart, 5, 4, heart},
        {"a" + e + "b", 5, 2, "a"},
        {"a" + e + "b", 5, 3, "a" + e},
        {heart, 0, 100, ""},
        {"", 3, 3, ""},
    };
    for (const Case& c : cases) EXPECT_EQ(Engine::Utf8::Truncate(c.text, c.characters, c.bytes), c.kept) << c.text;
}

}  // namespace
