#pragma once
#include <zlib.h>

#include <cstdint>
#include <vector>

// The input with the CRC of every chunk that lies wholly inside it made right. Random bytes
// almost never carry a right CRC, and the decoder refuses a wrong one before libpng sees the
// file: the targets feed this copy too, so the fuzzer reaches the decoding behind the check.
inline std::vector<uint8_t> WithRightCrcs(const uint8_t* data, size_t size) {
    std::vector<uint8_t> out(data, data + size);
    auto read32 = [&out](size_t at) {
        return uint32_t(out[at]) << 24 | uint32_t(out[at + 1]) << 16 | uint32_t(out[at + 2]) << 8 | out[at + 3];
    };
    for (size_t at = 8; at + 12 <= out.size();) {
        const uint32_t length = read32(at);
        if (length > out.size() - at - 12) break;
        const uint32_t crc = uint32_t(crc32(0, out.data() + at + 4, uInt(length + 4)));
        for (int i = 0; i < 4; ++i) out[at + 8 + length + size_t(i)] = uint8_t(crc >> (24 - 8 * i));
        at += 12 + size_t(length);
    }
    return out;
}
