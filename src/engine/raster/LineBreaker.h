#pragma once
#include <string_view>
#include <vector>

namespace Engine {

// Where a line may break, by the Unicode line-breaking rules as ICU's line break iterator
// applies them: dictionary breaks inside Thai, Lao, Khmer and Burmese words, the CJK rules (no
// line starts with a closing bracket, "。", "、" or "ー"), breaks after spaces and hyphens; and
// two rules of its own: a Thai word before the repetition mark "ๆ" stays whole, and a number
// stays on the line of its unit ("0 B", "12.5 KB").
// Shared by the text's wrapping and the right-to-left layout. Main thread only.
class LineBreaker {
public:
    // One flag per character of `text`: true where a new line may start (never at 0). Every
    // character when ICU cannot start, so text still wraps (between letters).
    static std::vector<bool> BreakOpportunities(std::u32string_view text);
};

}  // namespace Engine
