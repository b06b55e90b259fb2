/*
 * Compares hex digests with the published RFC 1321 values and checks binary input, given either as
 * a string or as a byte vector.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/data/Md5.h"

using Engine::Md5;

namespace {

// The test suite of RFC 1321, appendix A.5.
TEST(Md5Test, Rfc1321Suite) {
    struct Case {
        const char* input;
        const char* digest;
    };
    // MD5 works in 64-byte blocks and its padding needs at least 9 bytes. The 62-character input
    // therefore spills into a second block through padding alone, and the 80-character one through
    // its own length.
    const Case cases[] = {
        {"", "d41d8cd98f00b204e9800998ecf8427e"},
        {"a", "0cc175b9c0f1b6a831c399e269772661"},
        {"abc", "900150983cd24fb0d6963f7d28e17f72"},
        {"message digest", "f96b697d7cb7938d525a2f31aaf161d0"},
        {"abcdefghijklmnopqrstuvwxyz", "c3fcd3d76192e4007dfb496cca67e13b"},
        {"ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789", "d174ab98d277d9f5a5611c2c9f419d9f"},
        {"12345678901234567890123456789012345678901234567890123456789012345678901234567890",
         "57edf4a22be3c955ac49da2e2107b67a"},
    };
    for (const auto& c : cases) EXPECT_EQ(Md5::HexDigest(std::string(c.input)), c.digest) << c.input;
}

TEST(Md5Test, HashesBytesIncludingZerosAndHighBytes) {
    // A string view must not stop at an embedded NUL.
    const std::vector<uint8_t> bytes = {0x00, 0xff, 0x00, 0x80};
    // The explicit length is needed: built from the literal alone, the string would end at its
    // first zero byte and be empty.
    EXPECT_EQ(Md5::HexDigest(bytes), Md5::HexDigest(std::string("\0\xff\0\x80", 4)));
    // The two-byte prefix must give another digest, which shows that the later bytes count too.
    EXPECT_NE(Md5::HexDigest(bytes), Md5::HexDigest(std::string("\0\xff", 2)));
    EXPECT_EQ(Md5::HexDigest(std::vector<uint8_t>{}), "d41d8cd98f00b204e9800998ecf8427e");
}

}  // namespace
