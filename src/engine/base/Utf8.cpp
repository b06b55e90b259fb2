/*
 * Converts between UTF-8 bytes and code points and cuts UTF-8 text at character boundaries. Decode
 * checks each sequence before it accepts it, and Encode builds its result through Append, so both
 * directions replace surrogates and values past U+10FFFF with U+FFFD. Truncate decodes nothing and
 * only looks for bytes that can begin a character.
 */
#include "engine/base/Utf8.h"

namespace Engine {
namespace {
constexpr char32_t kReplacement = 0xFFFD;

// Length of the sequence a lead byte starts, 0 when it cannot start one.
int SequenceLength(unsigned char lead) {
    if (lead < 0x80) return 1;
    // 0xC0 and 0xC1 could only start overlong forms of ASCII. Refusing them here is why Decode's
    // overlong test needs no two-byte case.
    if (lead >= 0xC2 && lead <= 0xDF) return 2;
    if (lead >= 0xE0 && lead <= 0xEF) return 3;
    if (lead >= 0xF0 && lead <= 0xF4) return 4;
    return 0;
}
}  // namespace

std::u32string Utf8::Decode(std::string_view text) {
    std::u32string out;
    out.reserve(text.size());
    size_t i = 0;
    while (i < text.size()) {
        auto lead = static_cast<unsigned char>(text[i]);
        int len = SequenceLength(lead);
        if (len == 0 || i + len > text.size()) {
            out.push_back(kReplacement);
            ++i;
            continue;
        }
        // The mask keeps the lead's payload bits, 0x0F for length 3. E2 82 AC starts as 2, grows
        // to 0x82 and ends as U+20AC.
        char32_t cp = len == 1 ? lead : (lead & (0x7F >> len));
        bool ok = true;
        for (int k = 1; k < len; ++k) {
            auto b = static_cast<unsigned char>(text[i + k]);
            if ((b & 0xC0) != 0x80) {
                ok = false;
                break;
            }
            cp = (cp << 6) | (b & 0x3F);
        }
        // Overlong forms, surrogates and values past U+10FFFF are not characters.
        bool overlong = (len == 3 && cp < 0x800) || (len == 4 && cp < 0x10000);
        if (!ok || overlong || (cp >= 0xD800 && cp <= 0xDFFF) || cp > 0x10FFFF) {
            out.push_back(kReplacement);
            // Step over the lead only, so valid bytes behind it survive: E2 41 42 gives U+FFFD, A,
            // B.
            ++i;
            continue;
        }
        out.push_back(cp);
        i += len;
    }
    return out;
}

void Utf8::Append(std::string& out, char32_t cp) {
    if (cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) cp = kReplacement;
    if (cp < 0x80) {
        out.push_back(static_cast<char>(cp));
    } else if (cp < 0x800) {
        out.push_back(static_cast<char>(0xC0 | (cp >> 6)));
        out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
    } else if (cp < 0x10000) {
        out.push_back(static_cast<char>(0xE0 | (cp >> 12)));
        out.push_back(static_cast<char>(0x80 | ((cp >> 6) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
    } else {
        out.push_back(static_cast<char>(0xF0 | (cp >> 18)));
        out.push_back(static_cast<char>(0x80 | ((cp >> 12) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | ((cp >> 6) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
    }
}

std::string Utf8::Encode(std::u32string_view text) {
    std::string out;
    out.reserve(text.size());
    for (char32_t cp : text) Append(out, cp);
    return out;
}

// Remembers the last boundary within both limits; the end of the text counts as one. "aé" takes
// three bytes with boundaries 0, 1 and 3, so maxBytes 2 leaves "a". The result is a view into the
// caller's text.
std::string_view Utf8::Truncate(std::string_view text, size_t maxCharacters, size_t maxBytes) {
    size_t end = 0;
    size_t before = 0;  // characters before position i
    for (size_t i = 0; i <= text.size(); ++i) {
        const bool boundary = i == text.size() || (static_cast<unsigned char>(text[i]) & 0xC0) != 0x80;
        if (!boundary) continue;
        if (i > maxBytes || before > maxCharacters) break;
        end = i;
        ++before;
    }
    return text.substr(0, end);
}

}  // namespace Engine
