#pragma once
#include <zlib.h>

#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

namespace TestSupport {

// PNG files put together chunk by chunk, so a test can make every kind a decoder meets
// (palettes, transparency keys, grey, 16-bit, interlaced) and files that lie about themselves.
class PngBytes {
public:
    enum Colour : uint8_t { Grey = 0, Rgb = 2, Palette = 3, GreyAlpha = 4, Rgba = 6 };
    using Bytes = std::vector<uint8_t>;
    using Rows = std::vector<Bytes>;  // each row's samples, packed as the file holds them

    static Bytes Signature() { return {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'}; }

    static void Put32(Bytes& out, uint32_t v) {
        for (int shift = 24; shift >= 0; shift -= 8) out.push_back(uint8_t(v >> shift));
    }

    // A chunk with its true length and CRC.
    static void Chunk(Bytes& out, const char* type, const Bytes& data) {
        Put32(out, uint32_t(data.size()));
        Bytes typed(type, type + 4);
        typed.insert(typed.end(), data.begin(), data.end());
        out.insert(out.end(), typed.begin(), typed.end());
        Put32(out, uint32_t(crc32(0, typed.data(), uInt(typed.size()))));
    }

    static Bytes Header(uint32_t width, uint32_t height, uint8_t depth, Colour colour, bool interlaced = false) {
        Bytes data;
        Put32(data, width);
        Put32(data, height);
        for (uint8_t b : {depth, uint8_t(colour), uint8_t(0), uint8_t(0), uint8_t(interlaced ? 1 : 0)})
            data.push_back(b);
        return data;
    }

    // Every row with filter 0, deflated.
    static Bytes ImageData(const Rows& rows) {
        Bytes raw;
        for (const Bytes& row : rows) {
            raw.push_back(0);
            raw.insert(raw.end(), row.begin(), row.end());
        }
        uLongf size = compressBound(uLong(raw.size()));
        Bytes packed(size);
        compress(packed.data(), &size, raw.data(), uLong(raw.size()));
        packed.resize(size);
        return packed;
    }

    // The rows of an image of whole-byte pixels in the order of the seven interlace passes.
    static Rows Adam7(const Rows& rows, int width, int pixelBytes) {
        static const int kPass[7][4] = {{0, 0, 8, 8}, {4, 0, 8, 8}, {0, 4, 4, 8}, {2, 0, 4, 4},
                                        {0, 2, 2, 4}, {1, 0, 2, 2}, {0, 1, 1, 2}};
        Rows out;
        for (const auto& p : kPass)
            for (size_t y = size_t(p[1]); y < rows.size(); y += size_t(p[3])) {
                Bytes row;
                for (int x = p[0]; x < width; x += p[2])
                    row.insert(row.end(), rows[y].begin() + x * pixelBytes, rows[y].begin() + (x + 1) * pixelBytes);
                if (!row.empty()) out.push_back(row);
            }
        return out;
    }

    // Signature, IHDR, the chunks given (PLTE, tRNS, ...), the image data and IEND.
    static Bytes File(const Bytes& header, const std::vector<std::pair<std::string, Bytes>>& before, const Rows& rows) {
        Bytes out = Signature();
        Chunk(out, "IHDR", header);
        for (const auto& [type, data] : before) Chunk(out, type.c_str(), data);
        Chunk(out, "IDAT", ImageData(rows));
        Chunk(out, "IEND", {});
        return out;
    }

    // The file that made libpng spin inside SDL_image: a palette picture whose tRNS chunk
    // claims 256 bytes, while the file ends 16 bytes into it.
    static Bytes OverlongTransparency() {
        Bytes out = Signature();
        Chunk(out, "IHDR", Header(1, 1, 8, Palette));
        Bytes palette(48);
        for (size_t i = 0; i < palette.size(); ++i) palette[i] = uint8_t(i * 5);
        Chunk(out, "PLTE", palette);
        Put32(out, 256);
        for (char c : std::string("tRNS")) out.push_back(uint8_t(c));
        out.resize(out.size() + 16, 0x80);
        return out;
    }
};

}  // namespace TestSupport
