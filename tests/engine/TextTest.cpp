/*
 * Checks how a Text component measures, wraps, truncates, fits, aligns and caches its lines. The
 * tests build a Text with MakeText, change its public fields and ask again, so they also require
 * that no answer is left over from the old field values. Expected sizes come from a second Text or
 * from FontLibrary's own metrics instead of fixed pixel counts, which keeps the tests independent
 * of the font's exact measures.
 */
#include <gtest/gtest.h>

#include "engine/raster/FontLibrary.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/RectTransform.h"
#include "engine/ui/Text.h"
#include "support/EngineFixture.h"

using namespace Engine;

namespace {
class TextTest : public EngineFixture {
protected:
    // The object has no parent, and the tests count on sizeDelta being the size of its rect.
    Text* MakeText(const std::string& s, Vector2 size = {400, 100}, int fontSize = 24) {
        auto* g = GameObject::Create("text");
        g->transform()->sizeDelta = size;
        auto* t = g->AddComponent<Text>();
        t->text = s;
        t->fontSize = fontSize;
        return t;
    }
};

TEST_F(TextTest, PreferredWidthGrowsWithTheText) {
    Text* t = MakeText("");
    float last = t->preferredWidth();
    EXPECT_EQ(last, 0);
    // Each string begins with the one before it, so every addition has to widen the line,
    // including the Hebrew word at the end.
    for (const char* s : {"a", "ab", "abc def", "abc def ghi", "abc def ghi שלום"}) {
        t->text = s;
        float w = t->preferredWidth();
        EXPECT_GT(w, last) << s;
        last = w;
    }
}

TEST_F(TextTest, PreferredWidthIsTheWidestExplicitLine) {
    Text* t = MakeText("short\nmuch longer line");
    Text* u = MakeText("much longer line");
    EXPECT_FLOAT_EQ(t->preferredWidth(), u->preferredWidth());
}

TEST_F(TextTest, CharacterAdvanceFollowsSizeAndStyle) {
    Text* t = MakeText("x", {100, 100}, 20);
    auto normal = t->GetCharacterAdvance(U'm');
    ASSERT_TRUE(normal);
    t->fontSize = 40;
    EXPECT_GT(*t->GetCharacterAdvance(U'm'), *normal);
    EXPECT_TRUE(t->GetCharacterAdvance(U'ש').has_value());
    // U+10FFFD is a private-use code point for which the font is expected to have no glyph. That
    // gives an empty optional, not a width of zero.
    EXPECT_FALSE(t->GetCharacterAdvance(0x10FFFD).has_value());
}

TEST_F(TextTest, WrapsAtWordsWithinTheRectWidth) {
    Text* t = MakeText("one two three four five six seven eight", {150, 1000});
    auto lines = t->LaidOutLines();
    ASSERT_GT(lines.size(), 1u);
    for (const auto& l : lines) {
        EXPECT_EQ(l.front() == ' ' || l.back() == ' ', false) << "[" << l << "]";
        // The probe has the same default font size of 24 as the wrapped text, so its width is
        // comparable. Half a unit is allowed for rounding.
        Text* probe = MakeText(l);
        EXPECT_LE(probe->preferredWidth(), 150.5f) << l;
    }
    // Putting one space back at each break must restore the text, which shows that wrapping drops
    // nothing but those spaces.
    std::string joined;
    for (const auto& l : lines) joined += (joined.empty() ? "" : " ") + l;
    EXPECT_EQ(joined, t->text);
}

TEST_F(TextTest, OverflowModeKeepsOneLine) {
    Text* t = MakeText("one two three four five six seven eight", {150, 1000});
    t->horizontalOverflow = HorizontalWrapMode::Overflow;
    EXPECT_EQ(t->LaidOutLines().size(), 1u);
}

TEST_F(TextTest, TruncateDropsLinesBelowTheRect) {
    Text* t = MakeText("a\nb\nc\nd", {200, 10});
    t->fontSize = 20;
    EXPECT_EQ(t->LaidOutLines().size(), 0u);
    // A line counts only if it fits whole: 10 units hold no line of size 20, and 2.2 line heights
    // hold two of the four.
    t->transform()->sizeDelta = {200, 2.2f * FontLibrary::Default()->LineHeight(20, FontStyle::Normal)};
    EXPECT_EQ(t->LaidOutLines().size(), 2u);
    t->verticalOverflow = VerticalWrapMode::Overflow;
    EXPECT_EQ(t->LaidOutLines().size(), 4u);
}

TEST_F(TextTest, RichTextTagsAreRemovedOnlyWhenSupported) {
    // The unknown tag <x> stays as text while the known ones go. Overflow mode keeps everything on
    // one line, which the comparison with the full text below needs.
    Text* t = MakeText("<b>bold</b> <color=#ff0000ff>red</color> <size=3>s</size> <x>");
    t->horizontalOverflow = HorizontalWrapMode::Overflow;
    EXPECT_EQ(t->LaidOutLines(), std::vector<std::string>{"bold red s <x>"});
    t->supportRichText = false;
    EXPECT_EQ(t->LaidOutLines().front(), t->text);
}

TEST_F(TextTest, BestFitShrinksLongTextsAndKeepsShortOnesAtMax) {
    Text* t = MakeText("Hi", {300, 60});
    t->resizeTextForBestFit = true;
    t->resizeTextMinSize = 8;
    t->resizeTextMaxSize = 30;
    // The fontSize of 24 from MakeText plays no part here: with best fit on, a short text takes
    // the maximum of 30.
    EXPECT_EQ(t->appliedFontSize(), 30);
    t->text = "A much longer sentence that cannot stay at the largest size in this box";
    int fitted = t->appliedFontSize();
    EXPECT_LT(fitted, 30);
    EXPECT_GE(fitted, 8);
    for (const auto& line : t->LaidOutLines()) {
        // This turns each byte into one code point, which is right only because the sentence is
        // plain ASCII.
        int w =
            FontLibrary::Default()->MeasureAdvance(std::u32string(line.begin(), line.end()), fitted, FontStyle::Normal);
        EXPECT_LE(w, 300.5f);
    }
}

// Ties an anchor to the indices of its expected position; the same indices pick the words of the
// test's name.
struct AlignCase {
    TextAnchor anchor;
    int column;  // 0 left, 1 centre, 2 right
    int row;     // 0 upper, 1 middle, 2 lower
};

class TextAlignment : public TextTest, public ::testing::WithParamInterface<AlignCase> {};

TEST_P(TextAlignment, PlacesTheLineInTheRect) {
    Text* t = MakeText("Hello", {400, 200}, 24);
    t->alignment = GetParam().anchor;
    const auto& lines = t->PrepareForDrawing(1.0f);
    ASSERT_EQ(lines.size(), 1u);
    Rect r = t->transform()->rect();
    Rect l = lines[0].localRect;
    float lineHeight = FontLibrary::Default()->LineHeight(24, FontStyle::Normal);
    // The y axis points up, so a line's top is its y plus its height. With a rect 200 high and a
    // line height of, say, 28, a middle line has its top at r.y + 114 and its bottom at r.y + 86,
    // leaving 86 on both sides.
    float expectX[] = {r.x, r.x + (r.width - l.width) / 2, r.x + r.width - l.width};
    float expectTop[] = {r.y + r.height, r.y + (r.height + lineHeight) / 2, r.y + lineHeight};
    EXPECT_NEAR(l.x, expectX[GetParam().column], 0.01);
    EXPECT_NEAR(l.y + l.height, expectTop[GetParam().row], 0.01);
}

// For example, column 2 and row 1 give "MiddleRight". The names must be unique within the suite
// and free of spaces.
std::string AlignName(const ::testing::TestParamInfo<AlignCase>& info) {
    static const char* const rows[] = {"Upper", "Middle", "Lower"};
    static const char* const columns[] = {"Left", "Center", "Right"};
    return std::string(rows[info.param.row]) + columns[info.param.column];
}

INSTANTIATE_TEST_SUITE_P(
    Nine, TextAlignment,
    ::testing::Values(AlignCase{TextAnchor::UpperLeft, 0, 0}, AlignCase{TextAnchor::UpperCenter, 1, 0},
                      AlignCase{TextAnchor::UpperRight, 2, 0}, AlignCase{TextAnchor::MiddleLeft, 0, 1},
                      AlignCase{TextAnchor::MiddleCenter, 1, 1}, AlignCase{TextAnchor::MiddleRight, 2, 1},
                      AlignCase{TextAnchor::LowerLeft, 0, 2}, AlignCase{TextAnchor::LowerCenter, 1, 2},
                      AlignCase{TextAnchor::LowerRight, 2, 2}),
    AlignName);

TEST_F(TextTest, RenderedLinesAreKeptUntilTheTextChanges) {
    Text* t = MakeText("Hello");
    TexturePtr first = t->PrepareForDrawing(1.0f).at(0).texture;
    ASSERT_TRUE(first);
    // Colour is not part of the rendered pixels, so a new tint must give back the same texture.
    t->color = Color(1, 0, 0, 1);
    EXPECT_EQ(t->PrepareForDrawing(1.0f).at(0).texture, first);
    EXPECT_EQ(t->PrepareForDrawing(1.1f).at(0).texture, first);  // small scale change: same pixels
    EXPECT_NE(t->PrepareForDrawing(2.0f).at(0).texture, first);
    // Fetched at the scale used again below, so that the changed text is the only reason for a new
    // texture.
    TexturePtr doubled = t->PrepareForDrawing(2.0f).at(0).texture;
    t->text = "Hello!";
    EXPECT_NE(t->PrepareForDrawing(2.0f).at(0).texture, doubled);
}

}  // namespace
