/*
 * Lays a text out for drawing: picks the base direction, swaps marked tags for single placeholder
 * characters, optionally fits lines to the box, reorders line by line and puts the tags back. Rtl
 * fixes that order, so that reordering meets a tag as one character and cannot scramble it.
 * GetRTLText and SetRTLText wrap Rtl in UTF-8 conversion, and a failed tag step travels up as an
 * empty optional. The walk state and tag table live inside one Rtl call and are handed on by
 * reference.
 */
#include "localization/RTLUtils.h"

#include "engine/base/Log.h"
#include "engine/base/Utf8.h"
#include "engine/raster/LineBreaker.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Text.h"
#include "localization/LocalizationManager.h"
#include "localization/UnicodeLetters.h"

namespace TuvoCore {

namespace {
// Placeholder characters: opening tags 14 to 21, their closing partners 8 higher.
constexpr int kFirstOpenKey = 14;
constexpr int kLastOpenKey = 20;
constexpr int kSharedOpenKey = 21;
constexpr int kPartnerOffset = 8;
constexpr int kFirstCloseKey = kFirstOpenKey + kPartnerOffset;

void ReplaceAll(std::u32string& text, const std::u32string& from, const std::u32string& to) {
    for (size_t at = text.find(from); at != std::u32string::npos; at = text.find(from, at + to.size()))
        text.replace(at, from.size(), to);
}

std::vector<std::u32string> Split(const std::u32string& text, char32_t separator) {
    // Starting with one part makes n separators give n + 1 parts, empty ones included, so Rtl can
    // join the lines again with the same number of breaks.
    std::vector<std::u32string> parts(1);
    for (char32_t c : text) {
        if (c == separator)
            parts.emplace_back();
        else
            parts.back() += c;
    }
    return parts;
}

// The text cut wherever the line breaker allows a line to start (after spaces, and inside the
// words of Thai and CJK, which carry no spaces); spaces stay at the end of their word, and a
// number and its unit stay one word.
std::vector<std::u32string> Words(const std::u32string& text) {
    const std::vector<bool> breaks = Engine::LineBreaker::BreakOpportunities(text);
    std::vector<std::u32string> words(1);
    for (size_t i = 0; i < text.size(); ++i) {
        if (breaks[i] && !words.back().empty()) words.emplace_back();
        words.back() += text[i];
    }
    return words;
}

bool CurrentLanguageIsRTL() {
    LocalizationManager* manager = LocalizationManager::instance().get();
    return manager && manager->currentLanguage.isRTL;
}
}  // namespace

std::optional<std::string> RTLUtils::GetRTLText(const std::string& text, const RTLData* rtlData,
                                                Engine::Graphic* textObj) {
    if (text.empty()) return std::string();
    const RTLData defaults;
    std::optional<std::u32string> laidOut = Rtl(Engine::Utf8::Decode(text), rtlData ? *rtlData : defaults, textObj);
    if (!laidOut) return std::nullopt;
    return Engine::Utf8::Encode(*laidOut);
}

void RTLUtils::SetRTLText(const std::string& text, const RTLData* rtlData, Engine::Graphic* textObj) {
    auto* element = dynamic_cast<Engine::Text*>(textObj);
    if (!element) return;
    if (std::optional<std::string> laidOut = GetRTLText(text, rtlData, textObj)) element->text = std::move(*laidOut);
}

std::optional<std::u32string> RTLUtils::Rtl(std::u32string text, const RTLData& data, Engine::Graphic* textObj) {
    Walk walk;
    walk.ltrAnchor = data.forceRTL ? false : data.forceLTR ? true : Anchor(text);
    walk.currentLetterLtr = walk.ltrAnchor;
    const bool ltrAnchor = walk.ltrAnchor;
    Tags tags;
    if (!ProtectTags(text, tags)) return std::nullopt;
    if (textObj) {
        if (data.align) FixAlignment(textObj, ltrAnchor);
        auto* element = dynamic_cast<Engine::Text*>(textObj);
        if (data.lines) {
            // A best-fit box sizes its own lines; only right-to-left languages need them made here.
            const bool keepAsIs = element && element->resizeTextForBestFit && !CurrentLanguageIsRTL();
            // Lines are made while the text is still in logical order; broken after reordering, a
            // right-to-left sentence would have its end on the first line.
            if (!keepAsIs) text = MakeLines(text, textObj, data.fixedLineSize, data.fixedFontSize);
        } else if (data.removeLines) {
            for (char32_t& c : text)
                if (c == U'\n') c = U' ';
        }
    }
    std::u32string result;
    const std::vector<std::u32string> lines = Split(text, U'\n');
    for (size_t i = 0; i < lines.size(); ++i) {
        if (i > 0) result += U'\n';
        result += ReorderLine(lines[i], walk);
    }
    if (!RestoreTags(result, tags, ltrAnchor)) return std::nullopt;
    return result;
}

bool RTLUtils::Anchor(const std::u32string& text) {
    // The first strong character decides; digits, spaces and punctuation are passed over, so "12"
    // followed by a Hebrew word is right to left. Text without a strong character counts as left
    // to right.
    for (char32_t c : text) {
        const CharType type = GetCharType(c);
        if (type != CharType::Undecided) return type == CharType::LTR;
    }
    return true;
}

RTLUtils::CharType RTLUtils::GetCharType(char32_t c) {
    // Tested before IsLetter, because Hebrew and Arabic letters are Unicode letters as well and
    // would come out as LTR.
    if (IsStrongRTL(c)) return CharType::RTL;
    if (UnicodeLetters::IsLetter(c)) return CharType::LTR;
    return CharType::Undecided;
}

// Whole blocks are taken, so Hebrew points, Arabic marks and Arabic-Indic digits such as U+0660
// count as right to left although they are not letters.
bool RTLUtils::IsStrongRTL(char32_t c) {
    return (c >= 0x0590 && c <= 0x06FF) || (c >= 0xFB50 && c <= 0xFDFF) || (c >= 0xFE70 && c <= 0xFEFF);
}

// IsRTL treats these like left-to-right letters, which keeps "12" from being drawn as "21" in
// right-to-left text. GetCharType leaves them undecided, so they have no say in the base
// direction.
bool RTLUtils::IsNumber(char32_t c) {
    return (c >= U'0' && c <= U'9') || c == 0x00B2 || c == 0x00B3 || c == 0x00B9 || c == 0x2070 ||
           (c >= 0x2074 && c <= 0x2079) || (c >= 0x2080 && c <= 0x2089) || c == 0x02DA;
}

bool RTLUtils::IsBrackets(char32_t c) {
    return c == U'(' || c == U')' || c == U'[' || c == U']' || c == U'{' || c == U'}' || c == U'<' || c == U'>';
}

// Reversing a line turns its brackets the wrong way round, so in right-to-left text they are
// swapped for their mirror images: with capitals for Hebrew, "(AB)" is emitted as "(BA)".
char32_t RTLUtils::ReverseBrackets(char32_t c, bool ltrAnchor) {
    if (ltrAnchor) return c;
    switch (c) {
        case U'(': return U')';
        case U')': return U'(';
        case U'[': return U']';
        case U']': return U'[';
        case U'{': return U'}';
        case U'}': return U'{';
        case U'<': return U'>';
        case U'>': return U'<';
        default: return c;
    }
}

void RTLUtils::FixAlignment(Engine::Graphic* textObj, bool anchorLtr) {
    auto* element = dynamic_cast<Engine::Text*>(textObj);
    if (!element) return;
    using A = Engine::TextAnchor;
    const A a = element->alignment;
    if (anchorLtr) {
        if (a == A::UpperRight)
            element->alignment = A::UpperLeft;
        else if (a == A::MiddleRight)
            element->alignment = A::MiddleLeft;
        else if (a == A::LowerRight)
            element->alignment = A::LowerLeft;
    } else {
        if (a == A::UpperLeft)
            element->alignment = A::UpperRight;
        else if (a == A::MiddleLeft)
            element->alignment = A::MiddleRight;
        else if (a == A::LowerLeft)
            element->alignment = A::LowerRight;
    }
}

std::u32string RTLUtils::MakeLines(const std::u32string& text, Engine::Graphic* textObj, int32_t fixedSize,
                                   float fixedFontSize) {
    auto* element = dynamic_cast<Engine::Text*>(textObj);
    // The default of -1 gives exactly the box width, 300 - 1 + 1 = 300 for a box 300 wide, while
    // -21 leaves a margin and gives 280.
    const float width = fixedSize >= 0 ? static_cast<float>(fixedSize)
                                       : textObj->transform()->rect().width + static_cast<float>(fixedSize) + 1.f;
    if (width == 0 || !element || !element->ResolvedFont()) return text;
    const int size = fixedFontSize > 0 ? static_cast<int>(fixedFontSize) : element->fontSize;
    const Engine::FontStyle style = element->fontStyle;
    const std::vector<std::u32string> words = Words(text);
    int lineWidth = 0;
    std::u32string result;
    for (const std::u32string& word : words) {
        const int before = lineWidth;
        for (char32_t c : word) {
            if (c == U'\n') {
                // The word before this break has overflowed, so it moves to a new line here; the
                // reset to 0 would hide that from the check after the loop.
                if (static_cast<float>(lineWidth) > width) result += U'\n';
                lineWidth = 0;
            } else if (std::optional<int> advance = element->GetCharacterAdvance(c, size, style)) {
                lineWidth += *advance;
            }
        }
        if (static_cast<float>(lineWidth) > width) {
            result = result.empty() ? word : result + U'\n' + word;
            // Leaves just the word that opened the new line: at width 100, 80 so far plus a word
            // of 30 makes 110, so a break goes in and 110 - 80 = 30 carries on.
            lineWidth -= before;
        } else {
            result += word;
        }
    }
    return result;
}

// Runs against the base direction wait on a stack and come off reversed, while the rest goes
// straight out. Right-to-left text is walked from its end, so there it is Latin words and numbers
// that wait: with capitals for Hebrew, "ABC 12" stacks 2 and 1, emits "12", then the space and
// "CBA".
std::u32string RTLUtils::ReorderLine(const std::u32string& line, Walk& walk) {
    std::u32string out;
    const int n = static_cast<int>(line.size());
    if (walk.ltrAnchor) {
        for (int j = 0; j < n; ++j) WorkOnLetter(IsRTL(j, line, +1, walk), line[j], out, walk);
    } else {
        for (int j = n - 1; j >= 0; --j) WorkOnLetter(!IsRTL(j, line, -1, walk), line[j], out, walk);
    }
    // A run that reaches the end of the line is still on the stack; without this it would be
    // missing here and could turn up in the next line.
    for (; !walk.reverseLetters.empty(); walk.reverseLetters.pop()) out += walk.reverseLetters.top();
    return out;
}

// A neutral takes the anchor's direction unless it follows a character of the other one; then
// it takes the direction of the next strong character in the direction of travel. Walked as a
// loop rather than recursion, so a long run of spaces cannot exhaust the stack.
bool RTLUtils::IsRTL(int index, const std::u32string& c, int step, const Walk& walk) {
    const int n = static_cast<int>(c.size());
    const bool currentLetterLtr = walk.currentLetterLtr;
    for (;; index += step) {
        // Only the walk from the end gets here, and only while currentLetterLtr is true, so
        // neutrals at the start of a right-to-left line take the base direction.
        if (index < 0 || index >= n) return currentLetterLtr;
        const char32_t ch = c[index];
        if (IsStrongRTL(ch)) return true;
        const bool strong = UnicodeLetters::IsLetter(ch) || IsNumber(ch);
        if (walk.ltrAnchor) {
            if (strong || IsBrackets(ch)) return false;
            if (index == n - 1 || currentLetterLtr) return false;
        } else {
            if (IsBrackets(ch)) return true;
            if (strong) return false;
            if (index == n - 1 || !currentLetterLtr) return true;
        }
    }
}

void RTLUtils::WorkOnLetter(bool enter, char32_t c, std::u32string& out, Walk& walk) {
    if (enter) {
        walk.currentLetterLtr = !walk.ltrAnchor;
        walk.reverseLetters.push(ReverseBrackets(c, walk.ltrAnchor));
        return;
    }
    walk.currentLetterLtr = walk.ltrAnchor;
    for (; !walk.reverseLetters.empty(); walk.reverseLetters.pop()) out += walk.reverseLetters.top();
    out += ReverseBrackets(c, walk.ltrAnchor);
}

// The search starts over after each replacement because the text has shrunk: "~<b>~" is five
// characters and becomes one. A round removes at least the tag it found, so the loop ends.
bool RTLUtils::ProtectTags(std::u32string& text, Tags& tags) {
    for (size_t p = text.find(U"~<"); p != std::u32string::npos; p = text.find(U"~<")) {
        const size_t end = text.find(U'~', p + 1);
        if (end == std::u32string::npos) {
            Engine::Log::Error("RTLUtils: a marked tag has no closing \"~\": " + Engine::Utf8::Encode(text));
            return false;
        }
        const std::u32string tag = text.substr(p + 1, end - p - 1);
        if (tag.size() < 2) {
            Engine::Log::Error("RTLUtils: a marked tag is too short: " + Engine::Utf8::Encode(text));
            return false;
        }
        int key = 0;
        if (!KeyOfTag(tag, tags, key)) return false;
        ReplaceAll(text, U"~" + tag + U"~", std::u32string(1, static_cast<char32_t>(key)));
        if (!tags.byKey.count(key)) tags.order.push_back(key);
        tags.byKey[key] = tag;
    }
    return true;
}

bool RTLUtils::KeyOfTag(const std::u32string& tag, const Tags& tags, int& key) {
    if (tag.compare(0, 2, U"</") == 0) {
        key = kFirstOpenKey;
        for (int recorded : tags.order) {
            const std::u32string& other = tags.byKey.at(recorded);
            if (tag.size() < 4 || other.size() < 3) {
                Engine::Log::Error("RTLUtils: the tag " + Engine::Utf8::Encode(tag.size() < 4 ? tag : other) +
                                   " is too short to pair");
                return false;
            }
            // A closing tag finds its opener by the two characters after the "</" and the "<":
            // "</color>" and "<color=red>" share "co", so with the opener under key 14 the closing
            // tag gets 22.
            if (other.compare(1, 2, tag, 2, 2) == 0) {
                key = recorded + kPartnerOffset;
                return true;
            }
        }
        return true;
    }
    key = kSharedOpenKey;
    for (int k = kFirstOpenKey; k <= kLastOpenKey; ++k) {
        if (!tags.byKey.count(k)) {
            key = k;
            break;
        }
    }
    return true;
}

bool RTLUtils::RestoreTags(std::u32string& text, const Tags& tags, bool ltrAnchor) {
    for (int key : tags.order) {
        int source = key;
        // Right-to-left text comes out back to front, closing placeholder first, so partners swap
        // contents: key 14 writes the tag stored under 22 and 22 the one under 14, which puts the
        // opening tag first again.
        if (!ltrAnchor) source = key < kFirstCloseKey ? key + kPartnerOffset : key - kPartnerOffset;
        auto found = tags.byKey.find(source);
        // In right-to-left text an opening tag without its closing one fails the whole layout; in
        // left-to-right text a key finds its own entry, so this does not arise.
        if (found == tags.byKey.end()) {
            Engine::Log::Error("RTLUtils: the tag " + Engine::Utf8::Encode(tags.byKey.at(key)) +
                               " has no partner to swap with in right-to-left text");
            return false;
        }
        ReplaceAll(text, std::u32string(1, static_cast<char32_t>(key)), found->second);
    }
    return true;
}

}  // namespace TuvoCore
