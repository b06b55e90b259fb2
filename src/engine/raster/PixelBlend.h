#pragma once
#include <cstdint>

#include "engine/raster/SoftwareStretch.h"

namespace Engine {

// The colour and alpha modulation of a copy, as SDL's blitters take it.
struct Modulation {
    uint32_t r = 255, g = 255, b = 255, a = 255;
    bool colour = false, alpha = false;
};

// SDL's blends of one texel `s` (R, G, B, A bytes) over an ARGB8888 pixel, in 0..255 integers;
// the engine's copies use them to give SDL's bytes exactly.
struct PixelBlend {
    // The scaling blitter: modulate, then blend as "source over".
    static uint32_t Over(const uint8_t* s, uint32_t dst, const Modulation& m) {
        constexpr auto kDiv = SoftwareStretch::DivideBy255;
        uint32_t sr = s[0], sg = s[1], sb = s[2], sa = s[3];
        if (m.colour) sr = kDiv(sr * m.r), sg = kDiv(sg * m.g), sb = kDiv(sb * m.b);
        if (m.alpha) sa = kDiv(sa * m.a);
        if (sa < 255) sr = kDiv(sr * sa), sg = kDiv(sg * sa), sb = kDiv(sb * sa);
        const uint32_t da = dst >> 24, dr = (dst >> 16) & 0xff, dg = (dst >> 8) & 0xff, db = dst & 0xff;
        const uint32_t keep = 255 - sa;
        return ((sa + kDiv(keep * da)) << 24) | ((sr + kDiv(keep * dr)) << 16) | ((sg + kDiv(keep * dg)) << 8) |
               (sb + kDiv(keep * db));
    }

    // The plain blit of an unmodulated picture (how SDL copies the temporary surface of a scaled
    // copy that runs past the edge): red and blue as one word, green as another, each moved
    // towards the source by alpha / 256; alpha, also on an XRGB8888 surface, likewise.
    static uint32_t OverPlain(const uint8_t* s, uint32_t dst, const Modulation&) {
        const uint32_t sa = s[3];
        const uint32_t src = (uint32_t{s[0]} << 16) | (uint32_t{s[1]} << 8) | s[2];
        if (sa == 255) return src | 0xff000000u;
        const uint32_t rb = ((dst & 0xff00ff) + (((src & 0xff00ff) - (dst & 0xff00ff)) * sa >> 8)) & 0xff00ff;
        const uint32_t g = ((dst & 0xff00) + (((src & 0xff00) - (dst & 0xff00)) * sa >> 8)) & 0xff00;
        const uint32_t a = sa + ((dst >> 24) * (255 - sa) >> 8);
        return rb | g | (a << 24);
    }

    // The plain blit between surfaces of the same channel order (how SDL copies the turned
    // picture of a turned copy): each channel's share of source and of what is under it taken
    // down to 1/256 apart; the source's alpha is taken as if opaque, also on an XRGB8888 surface.
    static uint32_t OverSameOrder(const uint8_t* s, uint32_t dst, const Modulation&) {
        const uint32_t sa = s[3], keep = 255 - sa;
        const uint32_t src = (sa << 24) | (uint32_t{s[0]} << 16) | (uint32_t{s[1]} << 8) | s[2];
        if (sa == 255) return src;
        uint32_t out = 0;
        for (int shift = 0; shift < 32; shift += 8) {
            const uint32_t weight = shift == 24 ? 255 : sa;
            out |= ((((src >> shift) & 0xff) * weight >> 8) + (((dst >> shift) & 0xff) * keep >> 8)) << shift;
        }
        return out;
    }
};

}  // namespace Engine
