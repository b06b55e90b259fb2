/*
 * Turns text and file paths into address parts byte by byte, so a multi-byte UTF-8 character
 * becomes several %XX groups.
 */
#include "engine/base/Url.h"

namespace Engine {
namespace {

constexpr std::string_view kFileScheme = "file://";

bool IsUnreserved(unsigned char c) {
    const bool letter = (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z');
    return letter || (c >= '0' && c <= '9') || c == '-' || c == '.' || c == '_' || c == '~';
}

}  // namespace

std::string Url::Encode(std::string_view text, std::string_view keep) {
    static constexpr char kHex[] = "0123456789ABCDEF";
    std::string out;
    out.reserve(text.size());
    for (const char ch : text) {
        // Where char is signed, a byte from 0x80 up would be negative and index outside kHex.
        const auto c = static_cast<unsigned char>(ch);
        if (IsUnreserved(c) || keep.find(ch) != std::string_view::npos) {
            out += ch;
        } else {
            out += '%';
            out += kHex[c >> 4];
            out += kHex[c & 0xf];
        }
    }
    return out;
}

std::string Url::FromFilePath(std::string_view absolutePath) {
    return std::string(kFileScheme) + Encode(absolutePath, "/");
}

}  // namespace Engine
