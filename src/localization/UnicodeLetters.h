#pragma once

namespace TuvoCore {

// Whether a code point is a letter (a Unicode letter category: upper, lower, title, modifier
// or other letter), for the scripts the game's texts use and their neighbours.
class UnicodeLetters {
public:
    static bool IsLetter(char32_t c);
};

}  // namespace TuvoCore
