/*
 * Draws a flag for each country and a picture of each of its languages' own names. GenerateFlags
 * walks the country table; DrawFlag picks a design by asset name, paints it back to front in flat
 * layers and closes with the frame. The language names take another path: real fonts render them,
 * an upper width limit is applied, and they are stored beside the flags in the same folder.
 */
#include <string>

#include "Fonts.h"
#include "Groups.h"
#include "Looks.h"

using namespace TuvoCore;

namespace Art {

using namespace ArtCatalog;

namespace {

// Flags are 300 x 200 units with softly rounded corners and a thin warm outline.
constexpr float kW = 300, kH = 200;

void Field(Svg& s, float y, float h, Color c) { s.Shape(Path::RoundRect(0, y, kW, h, 0), c, Flat()); }

// The inset of 2 is half the stroke width of 4, so the line's outer edge lands exactly on the
// canvas edge.
void Frame(Svg& s) { s.Stroke(Path::RoundRect(2, 2, kW - 4, kH - 4, 18), Rgb(0x8c6a5a), 4, 0.5f); }

void DrawFlag(Svg& s, const std::string& name) {
    const Color white = Rgb(0xffffff), red = Rgb(0xe0393e);
    if (name == "flag_us") {
        // Each stripe is about 15.4 units high plus 0.5 of overlap, which the next stripe paints
        // over, so no gap shows at the seams. Even indices are red, so the first and last stripes
        // are both red.
        for (int i = 0; i < 13; ++i) Field(s, i * kH / 13, kH / 13 + 0.5f, i % 2 ? white : red);
        Field(s, 0, 0, white);
        s.Shape(Path::RoundRect(0, 0, 130, 108, 0), Rgb(0x3c3b6e), Flat());
        for (int r = 0; r < 5; ++r)
            for (int c = 0; c < 6; ++c)
                s.Shape(Path::Star(14 + c * 20.5f + (r % 2) * 10, 14 + r * 20.0f, 6, 2.5f, 5), white, Flat());
    } else if (name == "flag_il") {
        Field(s, 0, kH, white);
        Field(s, 22, 26, Rgb(0x1f5fc8));
        Field(s, kH - 48, 26, Rgb(0x1f5fc8));
        s.Stroke(Path::Poly({{150, 64}, {183, 121}, {117, 121}}), Rgb(0x1f5fc8), 7);
        // The first triangle mirrored about the middle line y = 100: 64 becomes 136 and 121
        // becomes 79.
        s.Stroke(Path::Poly({{150, 136}, {117, 79}, {183, 79}}), Rgb(0x1f5fc8), 7);
    } else if (name == "flag_ch") {
        Field(s, 0, kH, red);
        s.Shape(Path::RoundRect(132, 40, 36, 120, 2), white, Flat());
        s.Shape(Path::RoundRect(90, 82, 120, 36, 2), white, Flat());
    } else if (name == "flag_ru") {
        Field(s, 0, kH / 3, white);
        Field(s, kH / 3, kH / 3, Rgb(0x1c57a5));
        Field(s, 2 * kH / 3, kH / 3, Rgb(0xd52b1e));
    } else if (name == "flag_jp") {
        Field(s, 0, kH, white);
        s.Circle(150, 100, 60, Rgb(0xbc002d), Flat());
    } else if (name == "flag_cn") {
        Field(s, 0, kH, Rgb(0xde2910));
        s.Shape(Path::Star(50, 50, 30, 12, 5), Rgb(0xffde00), Flat());
        for (auto [x, y] : {std::pair{100, 20}, {120, 40}, {120, 70}, {100, 90}})
            s.Shape(Path::Star(float(x), float(y), 10, 4, 5), Rgb(0xffde00), Flat());
    } else if (name == "flag_tw") {
        Field(s, 0, kH, Rgb(0xfe0000));
        s.Shape(Path::RoundRect(0, 0, 150, 100, 0), Rgb(0x000095), Flat());
        s.Shape(Path::Star(75, 50, 38, 20, 12), white, Flat());
        // Covers the star's core, and the smaller white disc then leaves a blue ring 3 units wide
        // between it and the rays.
        s.Circle(75, 50, 18, Rgb(0x000095), Flat());
        s.Circle(75, 50, 15, white, Flat());
    } else if (name == "flag_th") {
        Field(s, 0, kH, red);
        // Nested bands: white covers the middle four sixths and the next band the middle two,
        // leaving heights of 1:1:2:1:1.
        Field(s, kH / 6, 4 * kH / 6, white);
        Field(s, 2 * kH / 6, 2 * kH / 6, Rgb(0x2d2a4a));
    } else {
        // An unknown name still gives a framed plain tile instead of stopping the run.
        Field(s, 0, kH, Rgb(0xd8dde6));
    }
    Frame(s);
}

}  // namespace

void GenerateFlags(Output& out, const Context&) {
    for (const CountryInfo& c : kCountries) {
        Svg s(0, 0, kW, kH);
        DrawFlag(s, c.flagAssetName);
        out.Sprite(std::string(kFlagsFolder) + c.flagAssetName, s);
        for (int i = 0; i < c.languageCount(); ++i) {
            const LanguageInfo& l = c.languages[size_t(i)];
            TextLook look;
            look.size = 44;
            look.fill = Rgb(0x5a3a8a);
            look.outline = Rgb(0xffffff);
            look.outlineWidth = 3;
            look.rtl = l.isRTL;
            if (l.script) look.script = l.script;
            // FitWidth frees its input when it scales, so only the surface it returns may be used
            // from here on.
            SDL_Surface* text = FitWidth(RenderText(l.fontPattern, l.nativeName, look), kLanguageNameMaxWidth);
            out.SpriteSurface(std::string(kFlagsFolder) + l.textAssetName, text);
        }
    }
}

}  // namespace Art
