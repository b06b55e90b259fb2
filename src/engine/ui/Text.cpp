/*
 * Turns a UTF-8 string into positioned line textures in two cached stages. Layout runs on demand:
 * the settings and box size are compared with those of the last layout, and on a difference
 * Relayout decodes the text, strips tags, finds break positions, picks a size and wraps the result
 * into lines_. PrepareForDrawing then renders those lines at a pixel size close to the one shown
 * and places them in the rectangle. The layout cache is mutable so that const queries can refresh
 * it, while the preferred sizes wrap separately and leave it alone.
 */
#include "engine/ui/Text.h"

#include <algorithm>
#include <cmath>
#include <string_view>

#include <unicode/uchar.h>

#include "engine/base/Utf8.h"
#include "engine/raster/FontLibrary.h"
#include "engine/raster/LineBreaker.h"
#include "engine/scene/RectTransform.h"

namespace Engine {
namespace {
// A cached rendering is kept while the shown size stays within these factors of it, so a
// scale tween does not re-render the text every frame.
constexpr float kKeepBelow = 0.8f, kKeepAbove = 1.25f;
// Tolerance in the rectangle's units for both width and height tests. Advances are whole numbers
// and the box is not, so a line of 100 still fits a box 99.6 wide.
constexpr float kFitSlack = 0.5f;

bool StartsWith(std::u32string_view s, size_t at, std::u32string_view prefix) {
    return s.substr(at, prefix.size()) == prefix;
}

// Length of the rich-text tag that starts at `at`, 0 when there is none.
size_t TagLength(std::u32string_view s, size_t at) {
    static constexpr std::u32string_view kPlain[] = {U"<b>", U"</b>", U"<i>", U"</i>", U"</color>", U"</size>"};
    for (auto tag : kPlain)
        if (StartsWith(s, at, tag)) return tag.size();
    // A tag with a value counts only when its '>' comes before the next '<'. "<color=red>" yields
    // 11, while the start of "<size=3 <b>" yields 0 and stays visible as text.
    for (std::u32string_view open : {std::u32string_view(U"<color="), std::u32string_view(U"<size=")}) {
        if (!StartsWith(s, at, open)) continue;
        size_t close = s.find(U'>', at + open.size());
        size_t nextOpen = s.find(U'<', at + 1);
        if (close != std::u32string_view::npos && close < nextOpen) return close - at + 1;
    }
    return 0;
}

// A '<' that opens no known tag is copied like any other character, so "a < b" comes through
// unchanged.
std::u32string StripTags(std::u32string_view s) {
    std::u32string out;
    out.reserve(s.size());
    for (size_t i = 0; i < s.size();) {
        size_t len = s[i] == U'<' ? TagLength(s, i) : 0;
        if (len) {
            i += len;
            continue;
        }
        out.push_back(s[i++]);
    }
    return out;
}

bool IsCombiningMark(char32_t c) {
    const int8_t type = u_charType(static_cast<UChar32>(c));
    return type == U_NON_SPACING_MARK || type == U_COMBINING_SPACING_MARK || type == U_ENCLOSING_MARK;
}

// Anchors are read as rows of three, so the enum's order matters: value 5 gives column 2 and row
// 1, which the placement code treats as right and middle.
int Column(TextAnchor a) { return static_cast<int>(a) % 3; }
int Row(TextAnchor a) { return static_cast<int>(a) / 3; }
}  // namespace

void Text::SetFont(const std::string& family) { font = FontLibrary::Get(family); }

// The fallback is static because a reference is returned. It is fetched anew on each call without
// an own font, so a changed default font also shows up in the layout key.
const FontPtr& Text::ResolvedFont() const {
    static FontPtr fallback;
    if (font) return font;
    fallback = FontLibrary::Default();
    return fallback;
}

std::optional<int> Text::GetCharacterAdvance(char32_t c) const { return GetCharacterAdvance(c, fontSize, fontStyle); }

std::optional<int> Text::GetCharacterAdvance(char32_t c, int size, FontStyle style) const {
    return ResolvedFont()->GlyphAdvance(c, size, style);
}

float Text::LineHeight(int size) const { return ResolvedFont()->LineHeight(size, fontStyle) * lineSpacing; }

// Compared field by field every frame, so an unchanged text costs no copy.
bool Text::KeyMatches() const {
    // Until the first layout key_ holds only its initial values, so the flag decides rather than
    // the comparison.
    if (!laidOut_) return false;
    Rect r = transform()->rect();
    const LayoutKey& k = key_;
    return k.text == text && k.font == ResolvedFont().get() && k.fontSize == fontSize && k.style == fontStyle &&
           k.alignment == alignment && k.hwrap == horizontalOverflow && k.vwrap == verticalOverflow &&
           k.bestFit == resizeTextForBestFit && k.richText == supportRichText && k.minSize == resizeTextMinSize &&
           k.maxSize == resizeTextMaxSize && k.lineSpacing == lineSpacing && k.width == r.width && k.height == r.height;
}

// The values are positional and must follow the member order of LayoutKey; two swapped ints would
// still compile. A new setting that affects layout has to be added there, here and in KeyMatches,
// or changing it will not cause a new layout.
Text::LayoutKey Text::CurrentKey() const {
    Rect r = transform()->rect();
    return LayoutKey{text,
                     ResolvedFont().get(),
                     fontSize,
                     fontStyle,
                     alignment,
                     horizontalOverflow,
                     verticalOverflow,
                     resizeTextForBestFit,
                     supportRichText,
                     resizeTextMinSize,
                     resizeTextMaxSize,
                     lineSpacing,
                     r.width,
                     r.height};
}

// Fills lines greedily, one paragraph per '\n'. There is at least one line: empty text gives one
// empty line, and "a\n" gives "a" and an empty one.
std::vector<Text::Line> Text::Wrap(const std::u32string& plain, const std::vector<bool>& breaks, int size, float width,
                                   bool wrap) const {
    std::vector<Line> out;
    const Font& f = *ResolvedFont();
    size_t start = 0;
    while (start <= plain.size()) {
        size_t end = plain.find(U'\n', start);
        if (end == std::u32string::npos) end = plain.size();
        Line line;
        size_t breakAt = 0;  // index in line.chars where the next line may start; 0: nowhere yet
        for (size_t i = start; i < end; ++i) {
            const char32_t c = plain[i];
            const int adv = f.GlyphAdvance(c, size, fontStyle).value_or(0);
            // Recorded before the width test, so that the character at a break position can itself
            // start the next line.
            if (wrap && i < breaks.size() && breaks[i] && !line.chars.empty()) breakAt = line.chars.size();
            // A mark stays with its letter; a space may hang past the edge.
            const bool mayMoveDown = c != U' ' && !IsCombiningMark(c);
            // With width 50 and advances of 10, "aaa bbbb" overflows at the second b (60 > 50.5):
            // the first b moves down, the trailing space is dropped and "aaa" is stored. A line
            // needs one character before it can break, so a glyph wider than the box gets a line
            // instead of looping or leaving empty ones.
            if (wrap && mayMoveDown && !line.chars.empty() && line.advance + adv > width + kFitSlack) {
                Line next;
                if (breakAt > 0) {  // move the text after the last break opportunity down
                    next.chars = line.chars.substr(breakAt);
                    line.chars.resize(breakAt);
                    while (!line.chars.empty() && line.chars.back() == U' ') line.chars.pop_back();
                }  // else a word wider than the box breaks between letters
                // The running sum covered the text before the split, so both parts are measured
                // again.
                line.advance = f.MeasureAdvance(line.chars, size, fontStyle);
                next.advance = f.MeasureAdvance(next.chars, size, fontStyle);
                out.push_back(std::move(line));
                line = std::move(next);
                // The old index pointed into the line just stored and means nothing in the new
                // one.
                breakAt = 0;
            }
            line.chars.push_back(c);
            line.advance += adv;
        }
        out.push_back(std::move(line));
        start = end + 1;
    }
    return out;
}

void Text::Relayout() const {
    // Taken first, because the wrapping, fitting and truncation below read the box size from key_.
    key_ = CurrentKey();
    laidOut_ = true;
    std::u32string plain = Utf8::Decode(text);
    if (supportRichText) plain = StripTags(plain);
    bool wrap = horizontalOverflow == HorizontalWrapMode::Wrap;
    // Computed after tag removal, since the flags are indexed by the characters Wrap sees. They do
    // not depend on the size, so one set serves every best-fit attempt.
    const std::vector<bool> breaks = wrap ? LineBreaker::BreakOpportunities(plain) : std::vector<bool>();
    appliedSize_ = std::max(1, fontSize);
    if (resizeTextForBestFit) {
        // The largest size whose lines fit the box; the smallest allowed size when none does.
        int lo = std::max(1, resizeTextMinSize), hi = std::max(lo, resizeTextMaxSize);
        // Widths are tested even after wrapping, because a single glyph can be wider than the box,
        // and without wrapping any line can be.
        auto fits = [&](int size) {
            auto lines = Wrap(plain, breaks, size, key_.width, wrap);
            for (const auto& l : lines)
                if (l.advance > key_.width + kFitSlack) return false;
            return LineHeight(size) * static_cast<float>(lines.size()) <= key_.height + kFitSlack;
        };
        appliedSize_ = lo;
        // Binary search, which relies on smaller sizes fitting whenever a larger one does. For 10
        // to 40 it tries 25; if that fits, 33; if that does not, 29.
        while (lo <= hi) {
            int mid = (lo + hi) / 2;
            if (fits(mid)) {
                appliedSize_ = mid;
                lo = mid + 1;
            } else {
                hi = mid - 1;
            }
        }
    }
    lines_ = Wrap(plain, breaks, appliedSize_, key_.width, wrap);
    if (verticalOverflow == VerticalWrapMode::Truncate) {
        float lh = LineHeight(appliedSize_);
        // Only whole lines count: height 50 with line height 20 keeps 2, and a box lower than one
        // line keeps none. A line height of zero or less would make the division meaningless, so
        // then nothing is cut.
        size_t fitting = lh > 0 ? static_cast<size_t>(std::max(0.f, (key_.height + kFitSlack) / lh)) : lines_.size();
        if (lines_.size() > fitting) lines_.resize(fitting);
    }
}

int Text::appliedFontSize() const {
    if (!KeyMatches()) Relayout();
    return appliedSize_;
}

std::vector<std::string> Text::LaidOutLines() const {
    // Called for its side effect of bringing lines_ up to date.
    appliedFontSize();
    std::vector<std::string> out;
    for (const auto& l : lines_) out.push_back(Utf8::Encode(l.chars));
    return out;
}

float Text::preferredWidth() const {
    std::u32string plain = Utf8::Decode(text);
    if (supportRichText) plain = StripTags(plain);
    float widest = 0;
    // With wrapping off the empty break list and the zero width are not consulted; only '\n'
    // separates lines.
    for (const auto& l : Wrap(plain, {}, std::max(1, fontSize), 0, false)) widest = std::max(widest, float(l.advance));
    return widest;
}

float Text::preferredHeight() const {
    std::u32string plain = Utf8::Decode(text);
    if (supportRichText) plain = StripTags(plain);
    bool wrap = horizontalOverflow == HorizontalWrapMode::Wrap;
    const std::vector<bool> breaks = wrap ? LineBreaker::BreakOpportunities(plain) : std::vector<bool>();
    auto lines = Wrap(plain, breaks, std::max(1, fontSize), transform()->rect().width, wrap);
    return LineHeight(std::max(1, fontSize)) * static_cast<float>(lines.size());
}

void Text::RenderLines(int pixelSize) {
    bool sameSize = pixelSize == renderedPixelSize_;
    std::vector<DrawnLine> next(lines_.size());
    std::vector<std::u32string> chars(lines_.size());
    for (size_t i = 0; i < lines_.size(); ++i) {
        chars[i] = lines_[i].chars;
        // Lines are matched by index, so inserting one at the top shifts the others and renders
        // them again, even though their text is unchanged.
        if (sameSize && i < renderedChars_.size() && renderedChars_[i] == chars[i]) {
            next[i].texture = drawn_[i].texture;
            continue;
        }
        Bitmap b = ResolvedFont()->RenderLine(chars[i], pixelSize, fontStyle);
        if (!b.empty()) next[i].texture = Texture::FromBitmap(std::move(b));
    }
    drawn_ = std::move(next);
    renderedChars_ = std::move(chars);
    renderedPixelSize_ = pixelSize;
}

const std::vector<Text::DrawnLine>& Text::PrepareForDrawing(float pixelsPerUnit) {
    if (!KeyMatches()) Relayout();
    // The floor keeps a zero or negative scale from producing a wanted size of zero or less.
    pixelsPerUnit = std::max(pixelsPerUnit, 0.01f);
    float wanted = appliedSize_ * pixelsPerUnit;
    // With layout size 20 and a rendering at 40 pixels, a scale of 2.4 wants 48 and accepts 38.4
    // to 60, so 40 stays. A scale of 3 wants 60 and accepts 48 to 75, so the text is rendered at
    // 60.
    bool keep = renderedPixelSize_ > 0 && renderedPixelSize_ >= wanted * kKeepBelow &&
                renderedPixelSize_ <= wanted * kKeepAbove;
    int pixelSize = keep ? renderedPixelSize_ : std::max(1, static_cast<int>(std::lround(wanted)));
    bool linesChanged = renderedChars_.size() != lines_.size();
    for (size_t i = 0; !linesChanged && i < lines_.size(); ++i) linesChanged = renderedChars_[i] != lines_[i].chars;
    if (linesChanged || pixelSize != renderedPixelSize_) RenderLines(pixelSize);
    // Place the lines in the rectangle: units per texture pixel follow the rendered size.
    float unitsPerPixel = static_cast<float>(appliedSize_) / static_cast<float>(pixelSize);
    Rect r = transform()->rect();
    float lh = LineHeight(appliedSize_);
    float block = lh * static_cast<float>(lines_.size());
    // The y axis points up. For y -50, height 100 and two lines of 20, the block starts at 50 for
    // the upper row, 20 for the middle and -10 for the lower.
    float top = r.y + r.height;
    if (Row(alignment) == 1) top -= (r.height - block) / 2;
    if (Row(alignment) == 2) top = r.y + block;
    for (size_t i = 0; i < drawn_.size(); ++i) {
        auto& d = drawn_[i];
        float w = d.texture ? d.texture->width() * unitsPerPixel : 0;
        float h = d.texture ? d.texture->height() * unitsPerPixel : lh;
        float x = r.x;
        if (Column(alignment) == 1) x = r.x + (r.width - w) / 2;
        if (Column(alignment) == 2) x = r.x + r.width - w;
        // Lines step by the line height, not the texture height, so lineSpacing moves them apart
        // or together without touching the textures.
        float lineTop = top - lh * static_cast<float>(i);
        d.localRect = Rect(x, lineTop - h, w, h);
    }
    return drawn_;
}

}  // namespace Engine
