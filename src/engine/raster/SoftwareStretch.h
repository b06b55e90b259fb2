#pragma once
#include <SDL.h>

#include <cstdint>

namespace Engine {

class Texture;

// SDL's software renderer draws a scaled copy whose destination runs past the surface by
// first scaling the whole source into a temporary surface of the destination's size: at the
// face close-up that is a fresh 60 MB surface per layer per frame, nearly all of it off screen.
// This draws such a copy the same way, pixel for pixel (the same nearest-neighbour steps and
// the same blend), but samples only the part that shows into a reused screen-sized scratch
// texture, and of that only the tiles that are not fully clear. Other renderers and other copies
// are left to SDL.
class SoftwareStretch {
public:
    // x / 255 rounded down, exact for every x up to 255 * 255 (a product of two bytes) and
    // without a divide: the blend runs it seven times a pixel.
    static constexpr uint32_t DivideBy255(uint32_t x) { return (x * 0x8081u) >> 23; }

    // Whether `renderer` is SDL's software renderer (asked once per renderer).
    static bool IsSoftware(SDL_Renderer* renderer);
    // The surface a software renderer draws into (it must live as long as the renderer): an
    // ARGB8888 memory surface or an XRGB8888 (SDL_PIXELFORMAT_RGB888) window surface; others are
    // left to SDL. A software renderer on a window needs none: it follows the window's surface,
    // which SDL makes anew when the window changes size. With a target, scaled copies inside the
    // screen are drawn here too, straight into the surface with the arithmetic of SDL's scaling
    // blitter, so their clear tiles can be skipped as well.
    static void SetTarget(SDL_Renderer* renderer, SDL_Surface* surface);
    // Draws `source` of `texture` (uploaded to `renderer` as `sdlTexture`, with its colour, alpha
    // and blend mode set) to `dst` when SDL would take its temporary-surface path there; returns
    // false, drawing nothing, when the caller should draw with SDL_RenderCopyF as usual.
    // `clip` is the mask's clip rectangle, or none: it decides how SDL would draw the copy.
    // `limit`, when given, keeps the draw inside it, with every pixel there exactly as without
    // it (SDL moves its steps where a clip cuts a scaled copy; this does not). The renderer's
    // clip must be `clip` cut to `limit`.
    static bool Draw(SDL_Renderer* renderer, const Texture& texture, SDL_Texture* sdlTexture, const SDL_Rect& source,
                     const SDL_FRect& dst, const SDL_Rect* clip, const SDL_Rect* limit = nullptr);
    // Draws `source` of `texture` turned `angle` degrees clockwise about the centre of `dst`
    // (mirrored first when `mirrored`) as SDL_RenderCopyExF would, pixel for pixel, where SDL
    // would scale, turn and blit it through temporary surfaces; returns false, drawing nothing,
    // when the caller should leave it to SDL. `clip` and `limit` as for Draw: for a turned copy
    // they only cut it.
    static bool DrawTurned(SDL_Renderer* renderer, const Texture& texture, SDL_Texture* sdlTexture,
                           const SDL_Rect& source, const SDL_FRect& dst, double angle, bool mirrored,
                           const SDL_Rect* clip, const SDL_Rect* limit = nullptr);
    // The copies drawn here wait, to be drawn together: this draws them. Call it before anything
    // else draws on the surface or reads it.
    static void DrawQueued();
    // Whether scaled copies on `renderer` are drawn here, straight into its surface (so that a
    // `limit` keeps them exact); without it SDL draws those inside the screen itself.
    static bool DrawsDirectly(SDL_Renderer* renderer);
};

}  // namespace Engine
