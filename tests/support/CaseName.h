#pragma once
#include <cctype>
#include <sstream>
#include <string>
#include <string_view>

namespace TestSupport {

// A name for a case of a parameterised test, made from its own text: test names take only
// letters, digits and '_', so every other run of characters becomes one '_'.
inline std::string CaseName(std::string_view text) {
    std::string name;
    for (const char c : text) {
        if (std::isalnum(static_cast<unsigned char>(c)))
            name += c;
        else if (!name.empty() && name.back() != '_')
            name += '_';
    }
    while (!name.empty() && name.back() == '_') name.pop_back();
    return name.empty() ? "Empty" : name;
}

// A number as a name: "-0.25" reads "Minus0_25".
inline std::string NumberName(double value) {
    std::ostringstream text;
    text << (value < 0 ? -value : value);
    return (value < 0 ? "Minus" : "") + CaseName(text.str());
}

// For tables whose texts may repeat: the case's place first.
template <typename Info>
std::string NumberedCaseName(const Info& info, std::string_view text) {
    return std::to_string(info.index) + "_" + CaseName(text);
}

}  // namespace TestSupport
