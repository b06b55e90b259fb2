/*
 * Turns a fontconfig pattern and a UTF-8 string into an outlined text picture. RenderText has
 * FindFont resolve the pattern to a file and face index, draws the text once plain and once
 * outlined, and lays the plain one on top. FitWidth can then shrink a surface that is too wide. A
 * font that is not found or not opened, or text that does not render, ends in a
 * std::runtime_error.
 */
#include "Fonts.h"

#include <SDL2/SDL_ttf.h>
#include <fontconfig/fontconfig.h>

#include <stdexcept>

namespace Art {

FontFile FindFont(const std::string& pattern) {
    FcPattern* pat = FcNameParse(reinterpret_cast<const FcChar8*>(pattern.c_str()));
    FcConfigSubstitute(nullptr, pat, FcMatchPattern);
    FcDefaultSubstitute(pat);
    FcResult result = FcResultNoMatch;
    FcPattern* match = FcFontMatch(nullptr, pat, &result);
    FontFile f;
    if (match) {
        FcChar8* file = nullptr;
        // The string belongs to match, so it is copied into f.path before that pattern is
        // destroyed.
        if (FcPatternGetString(match, FC_FILE, 0, &file) == FcResultMatch) f.path = reinterpret_cast<char*>(file);
        FcPatternGetInteger(match, FC_INDEX, 0, &f.index);
        FcPatternDestroy(match);
    }
    FcPatternDestroy(pat);
    if (f.path.empty()) throw std::runtime_error("no font for " + pattern);
    return f;
}

static SDL_Surface* ToRgba(SDL_Surface* s) {
    SDL_Surface* c = SDL_ConvertSurfaceFormat(s, SDL_PIXELFORMAT_ABGR8888, 0);
    SDL_FreeSurface(s);
    return c;
}

SDL_Surface* RenderText(const std::string& pattern, const std::string& text, const TextLook& look) {
    if (!TTF_WasInit()) TTF_Init();
    FontFile ff = FindFont(pattern);
    TTF_Font* font = TTF_OpenFontIndex(ff.path.c_str(), look.size, ff.index);
    if (!font) throw std::runtime_error("cannot open font " + ff.path);
    if (look.rtl) TTF_SetFontDirection(font, TTF_DIRECTION_RTL);
    if (look.script) TTF_SetFontScriptName(font, look.script);
    auto col = [](Color c) { return SDL_Color{Uint8(c.r), Uint8(c.g), Uint8(c.b), 255}; };
    SDL_Surface* inner = TTF_RenderUTF8_Blended(font, text.c_str(), col(look.fill));
    // Set only after the fill is drawn, so just the second picture grows by outlineWidth on each
    // side.
    TTF_SetFontOutline(font, look.outlineWidth);
    SDL_Surface* outer = TTF_RenderUTF8_Blended(font, text.c_str(), col(look.outline));
    TTF_CloseFont(font);
    if (!inner || !outer) throw std::runtime_error("cannot render text " + text);
    outer = ToRgba(outer);
    inner = ToRgba(inner);
    // Shifts the fill by the outline's margin: a width of 3 puts it at (3, 3).
    SDL_Rect at{look.outlineWidth, look.outlineWidth, inner->w, inner->h};
    SDL_SetSurfaceBlendMode(inner, SDL_BLENDMODE_BLEND);
    SDL_BlitSurface(inner, nullptr, outer, &at);
    SDL_FreeSurface(inner);
    return outer;
}

SDL_Surface* FitWidth(SDL_Surface* s, int maxWidth) {
    if (s->w <= maxWidth) return s;
    // Whole-pixel proportions: 400 x 50 fitted to 100 becomes 100 x 12, and max keeps a very flat
    // picture at least 1 high.
    const int h = std::max(1, s->h * maxWidth / s->w);
    SDL_Surface* d = SDL_CreateRGBSurfaceWithFormat(0, maxWidth, h, 32, s->format->format);
    SDL_SoftStretchLinear(s, nullptr, d, nullptr);
    SDL_FreeSurface(s);
    return d;
}

}  // namespace Art
