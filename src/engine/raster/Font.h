#pragma once
#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/data/Bitmap.h"

typedef struct _TTF_Font TTF_Font;  // NOLINT(bugprone-reserved-identifier): SDL_ttf's own name

namespace Engine {

// Style bits of a text; BoldAndItalic is both bits.
enum class FontStyle : uint8_t { Normal = 0, Bold = 1, Italic = 2, BoldAndItalic = 3 };

// One font family (for example "Andika") resolved through fontconfig: a file per style, opened
// per pixel size on first use and kept. A style the family has no face for is synthesised by
// SDL_ttf (slanted or emboldened). Glyphs the family lacks come from its fallback fonts.
class Font {
public:
    // One face file of the family.
    struct Face {
        std::string file;
        int index = 0;             // face inside a collection (.ttc)
        bool synthBold = false;    // no real bold face: embolden the regular one
        bool synthItalic = false;  // no real italic face: slant
    };

    // A font made of faces, one per style (Normal, Bold, Italic, BoldAndItalic).
    Font(std::string family, std::vector<Face> faces);
    ~Font();
    Font(const Font&) = delete;
    Font& operator=(const Font&) = delete;

    const std::string& family() const { return family_; }
    bool valid() const { return !faces_.empty(); }

    // Fonts asked, in order, for glyphs this one does not have.
    void SetFallbacks(std::vector<std::shared_ptr<Font>> fallbacks) { fallbacks_ = std::move(fallbacks); }

    bool HasGlyph(char32_t codepoint) const;
    // Horizontal advance in pixels at `size`, from this font or the first fallback that has the
    // glyph; none when no font has it.
    std::optional<int> GlyphAdvance(char32_t codepoint, int size, FontStyle style) const;
    // Distance between baselines at `size`.
    int LineHeight(int size, FontStyle style) const;
    // Width of a line as the sum of its glyph advances (missing glyphs count zero).
    int MeasureAdvance(std::u32string_view line, int size, FontStyle style) const;
    // The line drawn white on transparent (RGBA), fallback glyphs included; height = LineHeight.
    Bitmap RenderLine(std::u32string_view line, int size, FontStyle style) const;

    // The SDL_ttf font of this family for one size and style (opened on first use).
    TTF_Font* Open(int size, FontStyle style) const;

private:
    struct Run {
        const Font* font;
        size_t begin, end;
    };
    const Font* FontFor(char32_t codepoint) const;
    void SplitRuns(std::u32string_view line, std::vector<Run>& runs) const;

    std::string family_;
    std::vector<Face> faces_;
    std::vector<std::shared_ptr<Font>> fallbacks_;
    struct OpenFace {
        TTF_Font* font = nullptr;
        uint64_t lastUse = 0;
    };
    void CloseLeastRecentlyUsed() const;

    mutable std::map<std::pair<int, int>, OpenFace> open_;
    mutable uint64_t uses_ = 0;
};

using FontPtr = std::shared_ptr<Font>;

}  // namespace Engine
