#pragma once
#include <array>
#include <cstddef>
#include <vector>

#include "Looks.h"
#include "Svg.h"

// Pieces shared by the drawings of the wearables (body coordinates, y down). Each kind has a
// table of designs that differ in shape; an item number picks its design and its colours.
namespace Art {

// Draws f() on the left side and again mirrored onto the right side of the body.
template <typename F>
void Both(Svg& s, F f) {
    f();
    s.MirrorX(kCx);
    f();
    s.Pop();
}

// Item n (from 1) wears design (n - 1) mod N of its kind's table.
template <typename Paint, size_t N>
void DrawDesign(Svg& s, int n, const std::array<void (*)(Svg&, const Paint&), N>& designs, const Paint& p) {
    designs[size_t((n - 1) % int(N))](s, p);
}

// A print kept inside the polygon: 0 plain, 1 dots, 2 stripes, 3 stars, 4 hearts.
void Pattern(Svg& s, const std::vector<Pt>& poly, int kind, Color c, float step);

// Five round petals around a yellow heart.
void Flower(Svg& s, float x, float y, float r, Color petals);

// The colours of one item: main, second and a light trim.
struct ItemColors {
    Color main, second, trim;
};

void DrawTop(Svg& s, int n);
void DrawBottom(Svg& s, int n);
void DrawWaist(Svg& s, int n);
void DrawNecklace(Svg& s, int n);
void DrawEarrings(Svg& s, int n);
void DrawWings(Svg& s, int n);
void DrawHat(Svg& s, int n);
void DrawSunglasses(Svg& s, int n);
void DrawClip(Svg& s, int n);
void DrawHairAccessory(Svg& s, int n);

}  // namespace Art
