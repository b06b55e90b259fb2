/*
 * Pins MD5 hashes of text to known upper-case digests: each UTF-16 unit outside ASCII is hashed as
 * one "?", so different texts can share a hash.
 */
#include <gtest/gtest.h>

#include <map>
#include <string>

#include "core/TextHash.h"

using TuvoCore::TextHash;

namespace {

TEST(TextHashTest, HashesTheOneByteFormInUpperCase) {
    // The emoji's literal is split in two because "b" would otherwise be read as another hex digit
    // of \x80.
    const std::map<std::string, std::string> cases = {
        {"", "D41D8CD98F00B204E9800998ECF8427E"},
        {"?", "D1457B72C3FB323A2671125AEF3EAB5D"},
        {"\xC3\xA9", "D1457B72C3FB323A2671125AEF3EAB5D"},           // é counts as "?"
        {"\xC3\x9Cn\xC3\xAF", "E45E7660666AC9E9263BB9FB806F5ED8"},  // Ünï as "?n?"
        {"a\xF0\x9F\x98\x80"
         "b",
         "5C04ABB6B0CAB26B9DF5BAA55E1A21D7"},  // an emoji is two units: "a??b"
    };
    for (const auto& [input, hash] : cases) EXPECT_EQ(TextHash::CalculateMD5Hash(input), hash) << input;
}

}  // namespace
