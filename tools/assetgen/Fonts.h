#pragma once
#include <SDL2/SDL.h>

#include <string>

#include "Svg.h"

// Text pictures drawn with the real fonts found through fontconfig.
namespace Art {

struct FontFile {
    std::string path;
    int index = 0;
};
FontFile FindFont(const std::string& pattern);  // fontconfig pattern such as "Andika:bold"

struct TextLook {
    int size = 48;
    Color fill{255, 255, 255};
    Color outline{120, 60, 40};
    int outlineWidth = 3;
    bool rtl = false;
    const char* script = nullptr;  // ISO 15924, e.g. "Arab"
};
// Renders `text` (UTF-8) with an outline behind it; the caller frees the surface.
SDL_Surface* RenderText(const std::string& fontPattern, const std::string& text, const TextLook& look);
// Scales a surface down (smoothly) so that it is at most maxWidth wide; frees the input if scaled.
SDL_Surface* FitWidth(SDL_Surface* s, int maxWidth);

}  // namespace Art
