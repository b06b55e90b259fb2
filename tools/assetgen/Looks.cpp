/*
 * Holds the colour tables for girls, hair, make-up, eyes and items, and converts slot placements
 * into canvases. The lookups wrap their index instead of reporting a bad one, so a number past the
 * end of a table starts again from its beginning.
 */
#include "Looks.h"

using namespace TuvoCore;

namespace Art {

const Girl& GirlLook(int girl) {
    static const std::array<Girl, 6> girls = {{
        {Rgb(0xf9d9c4), Rgb(0x7a4b2a), Rgb(0xfdf3f7), Rgb(0xf07aa0), false, 0},
        {Rgb(0x8a5638), Rgb(0x4a2a18), Rgb(0xfff4d6), Rgb(0xf5a623), false, 1},
        {Rgb(0xecc19a), Rgb(0x3f2a1c), Rgb(0xe9f7f1), Rgb(0x5cc2a7), false, 2},
        {Rgb(0xfde2d2), Rgb(0x4e8a4a), Rgb(0xf1ecff), Rgb(0x9a7be8), true, 3},
        {Rgb(0x6b4129), Rgb(0x3a2216), Rgb(0xfff0ea), Rgb(0xe95f6b), false, 4},
        {Rgb(0xd6a77c), Rgb(0x3f74b8), Rgb(0xeaf6ff), Rgb(0x4aa3e0), false, 5},
    }};
    // Adding 6 before the remainder keeps it from going negative for numbers down to -5: girl 0
    // gives the last entry and girl 7 the first.
    return girls[size_t((girl - 1 + 6) % 6)];
}

Color HairColor(int n) {
    static const std::array<uint32_t, 8> c = {0x2f2426, 0x5b3a28, 0x8c5430, 0xd66a2c,
                                              0xf3c55a, 0xf48cb6, 0x9c7ce2, 0x45b5d6};
    return Rgb(c[size_t((n - 1 + 8) % 8)]);
}

Color MakeupColor(int category, int n) {
    static const std::array<std::array<uint32_t, 8>, 4> c = {{
        {0x2b1d2e, 0x2f4fb5, 0x7a3db8, 0x1f8f6a, 0xe0508f, 0x1aa3b8, 0x6b3a1e, 0xc59a2a},  // mascara
        {0xe8506e, 0xd8283c, 0xf07a8a, 0xb0306a, 0xff8f6b, 0xc0447e, 0x9a3cb8, 0xe86aa8},  // lipstick
        {0xff9bb0, 0xff8c7a, 0xf7a1c4, 0xe88aa0, 0xffb08a, 0xd98fd0, 0xff7f9e, 0xf2a07b},  // blush
        {0x8fb8ff, 0xb08cf0, 0x7fd6c2, 0xf5a3c8, 0xffc46b, 0x9be07a, 0xd0a3ff, 0x6ec6f0},  // eye shadow
    }};
    // n wraps like the other lookups, but category has no such shift and must not be negative.
    return Rgb(c[size_t(category % 4)][size_t((n - 1 + 8) % 8)]);
}

Color EyeColor(int n) {
    static const std::array<uint32_t, 8> c = {0x3f86d8, 0x3fa85a, 0x9a7a3a, 0x6b3f22,
                                              0x8a5ad8, 0x7d8fa3, 0xd69a2a, 0x22a6a0};
    return Rgb(c[size_t((n - 1 + 8) % 8)]);
}

Color Palette(int i) {
    static const std::array<uint32_t, 12> c = {0xff6f91, 0x57c7e3, 0xffc145, 0x8fd16a, 0xb48cf2, 0xff9a5a,
                                               0x4fd1b0, 0xf36bd0, 0x6b8cff, 0xffe066, 0xe85d5d, 0x7ad0ff};
    // Two remainders make any negative index valid: -1 gives -1, then 11, the last colour.
    return Rgb(c[size_t((i % 12 + 12) % 12)]);
}

Svg SlotCanvas(const ArtCatalog::Placement& p) {
    // Turns a centre offset with y up into a top left corner with y down; 500 is half the body
    // canvas height. A 200 x 100 slot at (0, 350) starts at x 300 - 100 = 200 and y 500 - 350 - 50
    // = 100.
    return Svg(kCx + p.x - p.width / 2, 500.0f - p.y - p.height / 2, p.width, p.height);
}
Svg BodyCanvas() { return SlotCanvas(ArtCatalog::Slot::kBody); }

}  // namespace Art
