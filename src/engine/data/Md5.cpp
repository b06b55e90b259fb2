/*
 * Computes MD5 digests with OpenSSL's one-call EVP interface. The hex overloads all end in Digest,
 * so a failed digest shows there as 32 '0' characters.
 */
#include "engine/data/Md5.h"

#include <openssl/evp.h>

#include "engine/base/Log.h"

namespace Engine {

std::array<uint8_t, 16> Md5::Digest(const void* data, size_t size) {
    std::array<uint8_t, 16> digest{};
    unsigned int length = 0;
    // EVP_Digest only fails on allocation failure; the zero digest then marks it.
    if (EVP_Digest(data, size, digest.data(), &length, EVP_md5(), nullptr) != 1 || length != 16) {
        Log::Error("MD5 digest failed");
        digest.fill(0);
    }
    return digest;
}

std::string Md5::HexDigest(const void* data, size_t size) {
    static constexpr char kHex[] = "0123456789abcdef";
    std::string hex;
    hex.reserve(32);
    for (uint8_t byte : Digest(data, size)) {
        // High half first: the byte 0x3f gives "3f".
        hex.push_back(kHex[byte >> 4]);
        hex.push_back(kHex[byte & 0x0f]);
    }
    return hex;
}

std::string Md5::HexDigest(std::string_view text) { return HexDigest(text.data(), text.size()); }

std::string Md5::HexDigest(const std::vector<uint8_t>& bytes) { return HexDigest(bytes.data(), bytes.size()); }

}  // namespace Engine
