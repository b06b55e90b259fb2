#pragma once
#include <optional>
#include <string>
#include <vector>

#include "engine/base/TextAnchor.h"
#include "engine/raster/Font.h"
#include "engine/raster/Texture.h"
#include "engine/ui/Graphic.h"

namespace Engine {

enum class HorizontalWrapMode { Wrap, Overflow };
enum class VerticalWrapMode { Truncate, Overflow };

// A UI text: a UTF-8 string drawn with a font at a size and style inside the object's
// rectangle, word-wrapped left to right, aligned to one of nine anchors. Sizes are in the
// rectangle's units; lines break by the Unicode line-breaking rules (LineBreaker); the lines are rendered through SDL_ttf at the pixel size they are shown at
// and kept until something that changes their pixels changes (the colour is a tint at draw time).
// Rich text: <b>, <i>, <color=...>, <size=...> and their closing tags are removed before layout,
// so marked-up sentences show their words; they do not change the look yet.
class Text : public Graphic {
public:
    std::string text;
    FontPtr font;  // none: the default font
    int fontSize = 14;
    FontStyle fontStyle = FontStyle::Normal;
    TextAnchor alignment = TextAnchor::UpperLeft;
    HorizontalWrapMode horizontalOverflow = HorizontalWrapMode::Wrap;
    VerticalWrapMode verticalOverflow = VerticalWrapMode::Truncate;
    bool resizeTextForBestFit = false;
    int resizeTextMinSize = 10;
    int resizeTextMaxSize = 40;
    float lineSpacing = 1.0f;
    bool supportRichText = true;

    // The installed family, or the default font when it is missing.
    void SetFont(const std::string& family);
    const FontPtr& ResolvedFont() const;

    // Width of the widest line without wrapping, and height of the lines wrapped to the
    // rectangle's width, both at fontSize.
    float preferredWidth() const;
    float preferredHeight() const;
    // The size the text is laid out at (best fit applied).
    int appliedFontSize() const;

    // Horizontal advance of one glyph at this text's size and style (or the given ones); none
    // when no installed font has the glyph.
    std::optional<int> GetCharacterAdvance(char32_t c) const;
    std::optional<int> GetCharacterAdvance(char32_t c, int size, FontStyle style) const;

    // The laid-out lines in this object's local space (pivot at the origin).
    struct DrawnLine {
        TexturePtr texture;  // none for an empty line
        Rect localRect;
    };
    // Lines ready to draw when shown at `pixelsPerUnit` screen pixels per local unit.
    const std::vector<DrawnLine>& PrepareForDrawing(float pixelsPerUnit);
    // The text as laid out, one entry per line (tags removed).
    std::vector<std::string> LaidOutLines() const;

private:
    struct LayoutKey {
        std::string text;
        const Font* font = nullptr;
        int fontSize = 0;
        FontStyle style = FontStyle::Normal;
        TextAnchor alignment = TextAnchor::UpperLeft;
        HorizontalWrapMode hwrap = HorizontalWrapMode::Wrap;
        VerticalWrapMode vwrap = VerticalWrapMode::Truncate;
        bool bestFit = false, richText = true;
        int minSize = 0, maxSize = 0;
        float lineSpacing = 1, width = 0, height = 0;
        bool operator==(const LayoutKey&) const = default;
    };
    struct Line {
        std::u32string chars;
        int advance = 0;  // at the applied size
    };
    LayoutKey CurrentKey() const;
    bool KeyMatches() const;
    void Relayout() const;
    // Lines of at most `width`, broken where `breaks` (one flag per character) allows.
    std::vector<Line> Wrap(const std::u32string& plain, const std::vector<bool>& breaks, int size, float width,
                           bool wrap) const;
    float LineHeight(int size) const;
    void RenderLines(int pixelSize);

    mutable LayoutKey key_;
    mutable bool laidOut_ = false;
    mutable int appliedSize_ = 0;
    mutable std::vector<Line> lines_;
    std::vector<DrawnLine> drawn_;
    std::vector<std::u32string> renderedChars_;
    int renderedPixelSize_ = 0;
};

}  // namespace Engine
