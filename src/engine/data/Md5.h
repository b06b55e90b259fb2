#pragma once
#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace Engine {

// MD5 digests (RFC 1321) through OpenSSL.
class Md5 {
public:
    static std::array<uint8_t, 16> Digest(const void* data, size_t size);
    // 32 lower-case hexadecimal characters.
    static std::string HexDigest(const void* data, size_t size);
    static std::string HexDigest(std::string_view text);
    static std::string HexDigest(const std::vector<uint8_t>& bytes);
};

}  // namespace Engine
