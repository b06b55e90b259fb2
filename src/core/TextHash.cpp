#include "core/TextHash.h"

#include <cctype>

#include "engine/base/Utf8.h"
#include "engine/data/Md5.h"

namespace TuvoCore {

namespace {
// The text as the platform's one-byte encoding sees it: one byte per UTF-16 unit, anything
// beyond ASCII becoming "?" (so a character outside the BMP, two units, gives two).
std::string ToAsciiBytes(const std::string& input) {
    std::string out;
    for (char32_t c : Engine::Utf8::Decode(input)) {
        if (c < 0x80)
            out.push_back(static_cast<char>(c));
        else
            out.append(c > 0xFFFF ? "??" : "?");
    }
    return out;
}
}  // namespace

std::string TextHash::CalculateMD5Hash(const std::string& input) {
    std::string hex = Engine::Md5::HexDigest(ToAsciiBytes(input));
    for (char& c : hex) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return hex;
}

}  // namespace TuvoCore
