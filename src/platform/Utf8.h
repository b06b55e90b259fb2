#pragma once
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
};

}  // namespace Engine
