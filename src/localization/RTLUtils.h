#pragma once
#include <cstdint>
#include <map>
#include <optional>
#include <stack>
#include <string>
#include <vector>

namespace Engine {
class Graphic;
}

namespace TuvoCore {

// Turns a text in logical order into the order a left-to-right renderer must draw it in, line by
// line: decides the base direction, optionally breaks the text into lines that fit its box
// first, reorders runs against the base direction, mirrors brackets in right-to-left text and
// keeps rich-text tags written as "~<tag>~" whole. No letter shaping.
// A text lays out the same way whatever was laid out before it.
class RTLUtils {
public:
    // The layout options of one text box.
    struct RTLData {
        bool lines = true;         // break into lines that fit the box before reordering
        bool removeLines = false;  // without line breaking: line breaks become spaces
        bool align = false;        // flip the box's horizontal alignment to the text's direction
        bool forceRTL = false;
        bool forceLTR = false;       // ignored when forceRTL is set
        int32_t fixedLineSize = -1;  // >= 0: that width; < 0: box width + fixedLineSize + 1
        float fixedFontSize = -1;    // > 0: measure at this size (fraction cut off)
    };

    enum class CharType : int32_t { Undecided = 0, LTR = 1, RTL = 2 };

    // The text laid out for drawing. `rtlData` none: the defaults; `textObj` none: the steps that
    // need a box are skipped. None (with an error) when the tag markup is broken, so a box is
    // never given a half-processed text.
    static std::optional<std::string> GetRTLText(const std::string& text, const RTLData* rtlData,
                                                 Engine::Graphic* textObj);
    // Sets a text element's text to the laid-out text; anything else is left alone.
    static void SetRTLText(const std::string& text, const RTLData* rtlData, Engine::Graphic* textObj);
    // Moves a text element's left or right alignment to the anchor's side.
    static void FixAlignment(Engine::Graphic* textObj, bool ltrAnchor);
    static void Aligned(bool anchor, Engine::Graphic* textObj) { FixAlignment(textObj, anchor); }

private:
    // The tags of one call by placeholder key, and the order the keys were first recorded in.
    struct Tags {
        std::map<int, std::u32string> byKey;
        std::vector<int> order;
    };

    // The walk over one text.
    struct Walk {
        bool ltrAnchor = true;  // the base direction: true for left to right
        // Whether the last character emitted or set aside counted as left to right; it starts
        // as the base direction and carries from one line of the text to the next.
        bool currentLetterLtr = true;
        std::stack<char32_t> reverseLetters;  // the run set aside to be emitted reversed
    };

    static std::optional<std::u32string> Rtl(std::u32string text, const RTLData& data, Engine::Graphic* textObj);
    static bool Anchor(const std::u32string& text);
    static CharType GetCharType(char32_t c);
    static std::u32string MakeLines(const std::u32string& text, Engine::Graphic* textObj, int32_t fixedSize,
                                    float fixedFontSize);
    static std::u32string ReorderLine(const std::u32string& line, Walk& walk);
    static bool IsRTL(int index, const std::u32string& c, int step, const Walk& walk);
    static void WorkOnLetter(bool enter, char32_t c, std::u32string& out, Walk& walk);
    static bool IsBrackets(char32_t c);
    static char32_t ReverseBrackets(char32_t c, bool ltrAnchor);
    static bool IsStrongRTL(char32_t c);
    static bool IsNumber(char32_t c);
    static bool ProtectTags(std::u32string& text, Tags& tags);
    static bool KeyOfTag(const std::u32string& tag, const Tags& tags, int& key);
    static bool RestoreTags(std::u32string& text, const Tags& tags, bool ltrAnchor);
};

}  // namespace TuvoCore
