#pragma once
#include <cstddef>
#include <string>
#include <string_view>

namespace Engine {

// UTF-8 to code points and back. Broken sequences decode to U+FFFD, one per bad byte, so a
// damaged text still shows and never reads past its end.
class Utf8 {
public:
    static std::u32string Decode(std::string_view text);
    static std::string Encode(std::u32string_view text);
    static void Append(std::string& out, char32_t codepoint);
    // The first `maxCharacters` characters of `text` and at most `maxBytes` bytes, cut between
    // two characters, never inside a sequence.
    static std::string_view Truncate(std::string_view text, size_t maxCharacters,
                                     size_t maxBytes = std::string_view::npos);
};

}  // namespace Engine
