/*
 * Checks how mixed Hebrew and Latin text is put into display order, broken into lines and aligned.
 * One table runs GetRTLText without a text box and compares the reordered string; a second gives
 * it a box with a monospaced font, so that expected widths can be counted in characters. The
 * remaining tests set single options of RTLData and look at the returned string, or at the
 * alignment and text left in the box. The box fixture measures one glyph at set-up, and the box
 * size and the fixed widths are derived from that measurement.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "engine/base/Log.h"
#include "engine/base/Utf8.h"
#include "engine/raster/FontLibrary.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "localization/LocalizationTestWorld.h"
#include "localization/RTLUtils.h"

using namespace Engine;
using namespace TuvoCore;

namespace {

// Hebrew letters alef, bet, gimel.
#define H1 "\u05D0"
// These are macros because adjacent string literals join at compile time, so a table row such as
// H1 H2 " ab" is a single literal.
#define H2 "\u05D1"
#define H3 "\u05D2"

// None leaves both force flags false, and the first letter then decides the anchor side: "a " H1
// H2 is anchored left, H1 H2 " ab" right.
enum class Force { None, RTL, LTR };

struct ReorderCase {
    const char* name;
    const char* input;
    Force force;
    std::optional<std::string> expected;  // none: the markup is broken
};

// Expected strings are in display order, read from left to right. With a right anchor the runs
// swap sides and Hebrew letters reverse, while Latin words and numbers keep their inner order: H1
// H2 " 123" becomes "123 " H2 H1. A tag between tildes loses the tildes and stays whole around its
// text. Without them it is plain characters, so when forced right "<b>" lands at the right end
// with its brackets mirrored and swapped, and "</b>" at the left end reads "<b/>".
const ReorderCase kReorderCases[] = {
    {"Empty", "", Force::None, ""},
    {"LatinUnchangedBracketsKept", "ab (c) [d]", Force::None, "ab (c) [d]"},
    {"HebrewThenLatin", H1 H2 " ab", Force::None, "ab " H2 H1},
    {"LatinHebrewLatin", "ab " H1 H2 " c", Force::None, "ab " H2 H1 " c"},
    {"HebrewBracketsMirrored", H1 "(" H2 ")", Force::None, "(" H2 ")" H1},
    {"HebrewWithNumber", H1 H2 " 123", Force::None, "123 " H2 H1},
    {"HebrewWordsAndNumbers", H1 H2 " 2 " H3 H3 " 10", Force::None, "10 " H3 H3 " 2 " H2 H1},
    {"LatinFirstKeepsLeftAnchor", "a " H1 H2, Force::None, "a " H2 H1},
    {"LatinFirstForcedRight", "a " H1 H2, Force::RTL, H2 H1 " a"},
    {"MarkedBoldForcedRight", "~<b>~" H1 H2 "~</b>~", Force::RTL, "<b>" H2 H1 "</b>"},
    {"MarkedBoldTagLetterDecidesLeft", "~<b>~" H1 H2 "~</b>~", Force::None, "<b>" H2 H1 "</b>"},
    {"UnmarkedTagsAreBrackets", "<b>" H1 H2 "</b>", Force::RTL, "<b/>" H2 H1 "<b>"},
    {"MarkedColourAndNumber", "~<color=red>~" H1 H2 "~</color>~ 12", Force::RTL, "12 <color=red>" H2 H1 "</color>"},
    {"NestedTagsLeftAnchor", "~<b>~~<i>~a~</i>~~</b>~", Force::None, "<b><i>a</i></b>"},
    {"NestedTagsRightAnchor", "~<b>~~<i>~" H1 "~</i>~~</b>~", Force::RTL, "<b><i>" H1 "</i></b>"},
    {"LinesReorderedEachOnItsOwn", H1 H2 " a\nb " H3, Force::RTL, "a " H2 H1 "\n" H3 " b"},
    {"LeadingNeutralTakesTheLeftAnchor", "-" H1, Force::LTR, "-" H1},
    {"UnpartneredClosingLeftAnchor", "a~</b>~", Force::None, "a</b>"},
    {"UnpartneredClosingRightAnchor", H1 "~</b>~", Force::None, std::nullopt},
    {"OpeningWithoutClosingRightAnchor", "~<b>~" H1, Force::RTL, std::nullopt},
    {"UnclosedMarker", "a ~<b> b", Force::None, std::nullopt},
    {"MarkedTagTooShort", "a ~<~ b", Force::None, std::nullopt},
    {"ClosingTooShortToPair", "~<b>~a~</~", Force::None, std::nullopt},
};

class Reorder : public ::testing::TestWithParam<ReorderCase> {
protected:
    void SetUp() override {
        Log::SetQuiet(true);
        Log::ClearCaptured();
    }
    // The quiet switch is shared by the whole process, so it is put back for the tests that
    // follow.
    void TearDown() override { Log::SetQuiet(false); }
};

// Texts laid out before, ending on either direction or broken, change nothing.
TEST_P(Reorder, WithoutATextBoxWhateverCameBefore) {
    const ReorderCase& c = GetParam();
    RTLUtils::RTLData data;
    data.forceRTL = c.force == Force::RTL;
    data.forceLTR = c.force == Force::LTR;
    for (const char* before : {"", "ab", "a " H1, H1 " b", "(" H1, "~<b>~" H1}) {
        RTLUtils::GetRTLText(before, nullptr, nullptr);
        // The earlier text may log a message of its own, which must not be counted for the case
        // under test.
        Log::ClearCaptured();
        EXPECT_EQ(RTLUtils::GetRTLText(c.input, &data, nullptr), c.expected) << "after \"" << before << "\"";
        // A message is expected exactly when there is no result: broken markup has to be reported,
        // and good markup has to stay silent.
        EXPECT_EQ(Log::Contains("RTLUtils:"), !c.expected.has_value());
    }
}

// The case name becomes part of the test's name, so it must be unique within its table and hold
// only letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(Table, Reorder, ::testing::ValuesIn(kReorderCases),
                         [](const auto& info) { return std::string(info.param.name); });

// Texts in a box: line breaking by glyph advances and the alignment flip.
class RTLInABox : public LocalizationTestWorld {
protected:
    void SetUp() override {
        LocalizationTestWorld::SetUp();
        text = GameObject::Create("label")->AddComponent<Text>();
        // Every glyph of a monospaced font advances the same, so widths count characters.
        text->font = FontLibrary::Get("DejaVu Sans Mono");
        text->fontSize = 20;
        // A font without this glyph gives 0 here, and the box would then have no width; the first
        // test below catches that.
        advance = text->GetCharacterAdvance(U'a').value_or(0);
        text->transform()->sizeDelta = {10.f * advance, 100};
    }
    // Sums over code points, not bytes: a Hebrew letter takes two bytes in UTF-8 but adds one
    // advance. A glyph the font lacks adds nothing.
    int Width(const std::string& utf8) const {
        int width = 0;
        for (char32_t c : Utf8::Decode(utf8)) width += text->GetCharacterAdvance(c).value_or(0);
        return width;
    }
    Text* text = nullptr;
    int advance = 0;
};

TEST_F(RTLInABox, TheFontIsMonospacedForLatinHebrewAndSpace) {
    // Asserted before anything else, because a zero advance makes the fixed widths zero, and a
    // zero width turns line breaking off.
    ASSERT_GT(advance, 0);
    // Compares the optional itself, so a missing glyph fails here instead of passing as a width of
    // 0.
    for (char32_t c : {U'b', U'c', U' ', U'1'}) EXPECT_EQ(text->GetCharacterAdvance(c), advance);
}

struct LineCase {
    const char* name;
    const char* input;
    const char* widthOf;  // W is this text's width; none: from `glyphs`
    int glyphs;           // >= 0: that many glyphs; < 0: the box less (-glyphs - 1) glyphs
    const char* expected;
};

// The box is ten Latin glyphs wide.
const LineCase kLineCases[] = {
    {"BreaksBeforeTheWordThatOverflows", "aaa bbb ccc", "aaaaaaaaaa", 0, "aaa bbb \nccc"},
    {"FullBoxWidth", "aaa bbb ccc", nullptr, -1, "aaa bbb \nccc"},
    {"BoxLessTwoGlyphs", "aaa bbb cc", nullptr, -3, "aaa bbb \ncc"},
    {"ZeroWidthTurnsBreakingOff", "aaa bbb ccc", nullptr, 0, "aaa bbb ccc"},
    {"WiderThanTheTextStaysOneLine", "aaa bbb ccc", "aaaaaaaaaaa", 0, "aaa bbb ccc"},
    {"LongWordOnALineOfItsOwn", "aaaaaaaaaaaa b", "aaaaaaaaaa", 0, "aaaaaaaaaaaa \nb"},
    {"LongFirstWordLeavesNoEmptyLine", "aaaaaaaaaaaa", "aaaaaaaaaa", 0, "aaaaaaaaaaaa"},
    {"HebrewBrokenThenReordered", H1 H1 H1 " " H2 H2 H2 " " H3 H3 H3, H1 H1 H1 " " H2 H2 H2 " ", 0,
     " " H2 H2 H2 " " H1 H1 H1 "\n" H3 H3 H3},
    {"HebrewWithNumberAcrossLines", H1 H1 H1 " 12345 " H2 H2, H1 H1 H1 " 12345 ", 0, " 12345 " H1 H1 H1 "\n" H2 H2},
    {"HebrewNumberKeepsItsUnit", H1 H1 H1 " 0 B", H1 H1 H1 " 0 ", 0, " " H1 H1 H1 "\n0 B"},
    {"ASpaceBeforeAnExclamationMarkIsNoBreak", "aaaaaaa !", "aaaaaaaa", 0, "aaaaaaa !"},
    {"TagsAreNotMeasured", "~<b>~aaa~</b>~ bbb ccc", "aaaaaaaaaa", 0, "<b>aaa</b> bbb \nccc"},
    {"ExistingBreakResetsTheWidth", "aaaaaa\nbbb ccc", "aaaaaaaaaa", 0, "aaaaaa\nbbb ccc"},
};

// The fixture already derives from testing::Test, so only the parameter interface is added;
// TestWithParam would bring in a second Test base.
class LineBreaking : public RTLInABox, public ::testing::WithParamInterface<LineCase> {};

TEST_P(LineBreaking, ByGlyphAdvances) {
    const LineCase& c = GetParam();
    RTLUtils::RTLData data;
    // A negative size is taken off the box width. With glyphs at -3 the value is (-3 + 1) *
    // advance - 1, which leaves about eight of the ten glyphs: "aaa bbb " fits and "cc" moves
    // down. The extra -1 matters for glyphs at -1, the full box, which would otherwise come out as
    // 0 and switch breaking off.
    if (c.widthOf)
        data.fixedLineSize = Width(c.widthOf);
    else
        data.fixedLineSize = c.glyphs >= 0 ? c.glyphs * advance : (c.glyphs + 1) * advance - 1;
    EXPECT_EQ(RTLUtils::GetRTLText(c.input, &data, text), c.expected);
}

INSTANTIATE_TEST_SUITE_P(Table, LineBreaking, ::testing::ValuesIn(kLineCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(RTLInABox, MeasuresAtTheFixedFontSize) {
    RTLUtils::RTLData data;
    // Fifteen glyphs at size 20 would overflow ten advances; at the smaller size they need only
    // about eight, so no break is added.
    data.fixedLineSize = 10 * advance;
    data.fixedFontSize = 10.9f;  // half the box's size: twice the glyphs fit
    EXPECT_EQ(RTLUtils::GetRTLText("aaa bbb ccc ddd", &data, text), "aaa bbb ccc ddd");
}

TEST_F(RTLInABox, WithoutLineBreakingLineBreaksCanBecomeSpaces) {
    RTLUtils::RTLData data;
    // Switching this off stops new breaks from being added, but a break already in the input stays
    // until removeLines turns it into a space.
    data.lines = false;
    EXPECT_EQ(RTLUtils::GetRTLText("a\nb", &data, text), "a\nb");
    data.removeLines = true;
    EXPECT_EQ(RTLUtils::GetRTLText("a\nb", &data, text), "a b");
    EXPECT_EQ(RTLUtils::GetRTLText("a\nb", &data, nullptr), "a\nb");  // no box, no box steps
}

TEST_F(RTLInABox, BestFitBoxesBreakOnlyInRightToLeftLanguages) {
    text->resizeTextForBestFit = true;
    RTLUtils::RTLData data;
    data.fixedLineSize = 10 * advance;
    EXPECT_EQ(RTLUtils::GetRTLText("aaa bbb ccc", &data, text), "aaa bbb ccc");  // no service: not RTL
    // Eleven glyphs are tried against a width of ten at each stage, so the language flag alone
    // makes the difference in the last one.
    LocalizationManager* manager = MakeManager(Table());
    EXPECT_EQ(RTLUtils::GetRTLText("aaa bbb ccc", &data, text), "aaa bbb ccc");
    manager->currentLanguage.isRTL = true;
    EXPECT_EQ(RTLUtils::GetRTLText("aaa bbb ccc", &data, text), "aaa bbb \nccc");
}

struct AlignCase {
    bool anchorLtr;
    TextAnchor before;
    TextAnchor after;
};

TEST_F(RTLInABox, FixAlignmentMovesSidesToTheAnchor) {
    using A = TextAnchor;
    // Only the horizontal side moves; upper, middle and lower are kept. Centred texts, and texts
    // already on the anchor's side, must come back unchanged.
    const AlignCase cases[] = {
        {false, A::UpperLeft, A::UpperRight},   {false, A::MiddleLeft, A::MiddleRight},
        {false, A::LowerLeft, A::LowerRight},   {false, A::MiddleCenter, A::MiddleCenter},
        {false, A::UpperRight, A::UpperRight},  {true, A::UpperRight, A::UpperLeft},
        {true, A::MiddleRight, A::MiddleLeft},  {true, A::LowerRight, A::LowerLeft},
        {true, A::LowerCenter, A::LowerCenter}, {true, A::UpperLeft, A::UpperLeft},
    };
    for (const AlignCase& c : cases) {
        text->alignment = c.before;
        RTLUtils::FixAlignment(text, c.anchorLtr);
        EXPECT_EQ(text->alignment, c.after) << static_cast<int>(c.before) << " ltr " << c.anchorLtr;
    }
    auto* image = GameObject::Create("picture")->AddComponent<Image>();
    RTLUtils::FixAlignment(image, false);  // not a text element: nothing to flip, nothing breaks
}

TEST_F(RTLInABox, AlignFollowsTheTextsDirectionAndEmptyTextLeavesIt) {
    RTLUtils::RTLData data;
    data.align = true;
    // Starting on the right makes the empty text a real check: it has no letter to decide a
    // direction, and falling back to left would show.
    text->alignment = TextAnchor::UpperRight;
    EXPECT_EQ(RTLUtils::GetRTLText("", &data, text), "");
    EXPECT_EQ(text->alignment, TextAnchor::UpperRight);
    // The returned string is ignored, since the change of alignment is a side effect of the call.
    RTLUtils::GetRTLText("ab", &data, text);
    EXPECT_EQ(text->alignment, TextAnchor::UpperLeft);
    RTLUtils::GetRTLText(H1 H2, &data, text);
    EXPECT_EQ(text->alignment, TextAnchor::UpperRight);
}

TEST_F(RTLInABox, SetRTLTextKeepsThePreviousTextWhenTheMarkupIsBroken) {
    text->text = "before";
    RTLUtils::RTLData rtl;
    rtl.forceRTL = true;
    // An opening tag without its closing one has no result when anchored right, so there is
    // nothing to assign. The call after it, with no options at all, shows that a good text does
    // replace the old one.
    RTLUtils::SetRTLText("~<b>~" H1, &rtl, text);
    EXPECT_EQ(text->text, "before");
    RTLUtils::SetRTLText(H1 H2, nullptr, text);
    EXPECT_EQ(text->text, H2 H1);
}

}  // namespace
