/*
 * Draws hats, headband accessories and hair clips as vector shapes in body coordinates. A design
 * is a small function that paints from back to front into the Svg it is given, so the order of its
 * calls decides what overlaps what. The designs sit in three tables; the Draw functions at the end
 * turn an item number into three palette colours and let DrawDesign pick the table entry. Shapes
 * repeat after 8 items and colours after 12, so a pairing of shape and colours comes back after
 * 24.
 */
#include <array>
#include <cmath>
#include <string>

#include "ItemParts.h"

using namespace TuvoCore;

// What she wears on her head: hats (placed, resting on the top of her head at about y 150),
// the hair accessories on their headband slot, and the small hair clips.
namespace Art {

namespace {

// ---- hats --------------------------------------------------------------------------------------

void SunHat(Svg& s, const ItemColors& c) {
    s.Ellipse(300, 150, 148, 36, c.main);
    // A cubic stays well short of its control points: at the middle it takes a quarter from its
    // ends and three quarters from the controls, so this dome peaks at 0.25 * 152 + 0.75 * 40 = y
    // 68, not y 40.
    s.Shape(Path().M(210, 152).C(210, 40, 390, 40, 390, 152).Z().str(), c.main);
    s.Shape(Path::RoundRect(212, 120, 176, 24, 10), c.second);
    Flower(s, 366, 128, 30, Lighter(c.second, 0.3f));
}

void Crown(Svg& s, const ItemColors& c) {
    s.Shape(Path::Poly({{214, 176}, {206, 50}, {256, 108}, {300, 26}, {344, 108}, {394, 50}, {386, 176}}),
            Rgb(0xf6c945));
    // The balls sit on the polygon's three upper tips, so these coordinates must follow it. The
    // exact float comparison holds because both sides are the same literal.
    for (float x : {206.0f, 300.0f, 394.0f}) s.Circle(x, x == 300.0f ? 26 : 50, 11, c.trim);
    for (float x : {248.0f, 300.0f, 352.0f}) s.Circle(x, 150, 12, c.main);
}

void Beanie(Svg& s, const ItemColors& c) {
    s.Shape(Path().M(190, 170).C(190, 50, 410, 50, 410, 170).Z().str(), c.main);
    // Ribs lean towards the centre as they rise: the one starting at x 240 bends through 264 and
    // ends at 282, while the one at 300 stays straight.
    for (float x : {240.0f, 270.0f, 300.0f, 330.0f, 360.0f})
        s.Stroke(Path().M(x, 150).Q(300 + (x - 300) * 0.6f, 90, 300 + (x - 300) * 0.3f, 78).str(), Darker(c.main, 0.2f),
                 3, 0.5f);
    // Painted after the dome and ribs to cover the dome's flat closing edge at y 170 and meet the
    // ribs where they start, at y 150.
    s.Shape(Path::RoundRect(184, 150, 232, 36, 16), c.second);
    s.Circle(300, 48, 30, c.trim);
}

void PartyHat(Svg& s, const ItemColors& c) {
    s.Shape(Path::Poly({{236, 176}, {300, 18}, {364, 176}}), c.main);
    for (float y : {70.0f, 120.0f}) s.Circle(300, y, 9, c.trim, Flat());
    // The wavy trim spans y 160 to 188 and hides the straight base of the cone at y 176.
    s.Shape(Path::Blob({{228, 176}, {262, 160}, {300, 172}, {338, 160}, {372, 176}, {300, 188}}, 0.6f), c.second);
    s.Shape(Path::Star(300, 20, 20, 9, 5), c.second);
}

void TopHat(Svg& s, const ItemColors& c) {
    s.Ellipse(300, 164, 120, 22, c.main);
    s.Shape(Path::RoundRect(230, 20, 140, 146, 16), c.main);
    s.Shape(Path::RoundRect(230, 124, 140, 24, 4), c.second);
    s.Shape(Path::Heart(344, 134, 34), c.trim);
}

// A cap with its peak to the side.
void Cap(Svg& s, const ItemColors& c) {
    // The peak goes first so that the dome overlaps its inner end at x 330.
    s.Shape(Path::Blob({{330, 150}, {420, 138}, {448, 160}, {420, 176}, {330, 172}}, 0.6f), c.second);
    s.Shape(Path().M(196, 166).C(196, 56, 404, 56, 404, 166).Z().str(), c.main);
    for (float x : {250.0f, 350.0f})
        s.Stroke(Path().M(300, 76).Q(x, 100, x + (x - 300) * 0.7f, 164).str(), Darker(c.main, 0.2f), 3, 0.5f);
    s.Circle(300, 74, 10, c.second);
    s.Shape(Path::Star(300, 124, 22, 10, 5), c.trim);
}

// A soft flat beret, tilted, with a stalk.
void Beret(Svg& s, const ItemColors& c) {
    // The tilt applies to the disc and stalk alone; the band and dot come after Pop and stay
    // level. Without the Pop, later drawing would be tilted too.
    s.Push("rotate(-10 300 120)");
    s.Ellipse(300, 112, 146, 56, c.main);
    s.Stroke(Path().M(300, 58).Q(304, 42, 314, 36).str(), Darker(c.main, 0.3f), 8);
    s.Pop();
    s.Shape(Path::RoundRect(206, 148, 188, 22, 10), c.second);
    s.Circle(360, 120, 14, c.trim, Flat());
}

// Brim curled up on both sides, crown with a dent.
void Cowboy(Svg& s, const ItemColors& c) {
    // The outline runs from the left tip along the lower edge to the right tip and back along the
    // upper one. At the centre the edges are 26 apart (y 176 and 150), and they close to points at
    // y 110.
    s.Shape(Path()
                .M(156, 110)
                .Q(174, 176, 300, 176)
                .Q(426, 176, 444, 110)
                .Q(418, 150, 300, 150)
                .Q(182, 150, 156, 110)
                .Z()
                .str(),
            c.main);
    // The two top curves meet at y 64, lower than the shoulders at y 56 because y grows downwards;
    // that makes the dent.
    s.Shape(Path().M(228, 152).L(236, 56).Q(270, 40, 300, 64).Q(330, 40, 364, 56).L(372, 152).Z().str(), c.main);
    s.Shape(Path::RoundRect(230, 124, 140, 22, 6), c.second);
    s.Shape(Path::Star(300, 135, 14, 6, 5), c.trim, Flat());
}

// Position decides which item gets which shape: items 1 and 9 are both SunHat, so reordering
// changes existing items. The size must match the number of entries, since missing ones would be
// null pointers that DrawDesign calls.
constexpr std::array<void (*)(Svg&, const ItemColors&), 8> kHats = {SunHat, Crown, Beanie, PartyHat,
                                                                    TopHat, Cap,   Beret,  Cowboy};

// ---- hair accessories: a headband with something on it -----------------------------------------

void Band(Svg& s, const ItemColors& c) {
    // The same curve is stroked twice, 16 wide and then 11, which leaves a dark edge of 2.5 on
    // both sides. FlowerCrown repeats these control points in its own arithmetic, so a change here
    // has to be made there as well.
    s.Stroke(Path().M(184, 160).C(200, 70, 400, 70, 416, 160).str(), Darker(c.main, 0.35f), 16);
    s.Stroke(Path().M(184, 160).C(200, 70, 400, 70, 416, 160).str(), c.main, 11);
}

void BowBand(Svg& s, const ItemColors& c) {
    Band(s, c);
    s.Shape(Path::Blob({{340, 96}, {290, 60}, {294, 132}}, 0.4f), c.second);
    s.Shape(Path::Blob({{340, 96}, {390, 60}, {386, 132}}, 0.4f), c.second);
    // The knot comes last to cover the point where the two loops meet.
    s.Circle(340, 96, 12, Lighter(c.second, 0.3f));
}

void FlowerBand(Svg& s, const ItemColors& c) {
    Band(s, c);
    for (float x : {230.0f, 300.0f, 370.0f}) Flower(s, x, x == 300.0f ? 84 : 100, 34, c.second);
}

void CatEars(Svg& s, const ItemColors& c) {
    Band(s, c);
    // Both repeats the drawing mirrored about x 300, so the corner at x 204 appears again at x
    // 396. The smaller inner ear needs to follow the outer one to stay visible.
    Both(s, [&] { s.Shape(Path::Poly({{204, 128}, {222, 52}, {266, 100}}), c.main); });
    Both(s, [&] { s.Shape(Path::Poly({{218, 112}, {226, 74}, {250, 98}}), c.trim, Flat()); });
}

void Tiara(Svg& s, const ItemColors& c) {
    // The band gets a fixed pale colour in place of the item's main one, so tiaras vary through
    // second and trim alone.
    Band(s, {Rgb(0xd8dde6), c.second, c.trim});
    s.Shape(Path::Poly({{226, 104}, {244, 62}, {268, 84}, {300, 40}, {332, 84}, {356, 62}, {374, 104}, {300, 92}}),
            Rgb(0xe4e8ef));
    s.Shape(Path::Poly({{300, 54}, {314, 72}, {300, 92}, {286, 72}}), c.second);
    for (float x : {244.0f, 356.0f}) s.Circle(x, 70, 8, c.trim);
}

void BunnyEars(Svg& s, const ItemColors& c) {
    // The ears are drawn before the band so that it crosses their feet. The rotation is inside the
    // mirrored part, which makes the right ear lean the opposite way.
    Both(s, [&] {
        s.Push("rotate(-14 250 110)");
        s.Ellipse(250, 58, 24, 48, c.main);
        s.Ellipse(250, 62, 11, 32, c.trim, Flat());
        s.Pop();
    });
    Band(s, c);
}

// A striped horn with little ears and a flower.
void Unicorn(Svg& s, const ItemColors& c) {
    Band(s, c);
    Both(s, [&] { s.Shape(Path::Poly({{236, 106}, {234, 68}, {266, 90}}), c.main); });
    s.Shape(Path::Poly({{284, 90}, {300, 14}, {316, 90}}), Rgb(0xffe9a8));
    // The stripe's half width grows with the distance from the horn's tip at y 14: at y 40 it is
    // 26 * 0.2 = 5.2, just inside the horn's 5.5. The offsets of 4 up and down give the slant.
    for (float y : {40.0f, 58.0f, 76.0f})
        s.Stroke(Path().M(300 - (y - 14) * 0.2f, y + 4).L(300 + (y - 14) * 0.2f, y - 4).str(), Rgb(0xe9b84a), 3);
    Flower(s, 350, 88, 28, c.second);
}

// Two springs with a heart on each, like a bopper.
void Boppers(Svg& s, const ItemColors& c) {
    Both(s, [&] {
        s.Stroke(Path::Smooth({{250, 92}, {236, 74}, {246, 58}, {230, 42}}), Darker(c.main, 0.3f), 5);
        s.Shape(Path::Heart(226, 40, 50), c.second);
    });
    Band(s, c);
}

// A full wreath of small flowers and leaves all along the band.
void FlowerCrown(Svg& s, const ItemColors& c) {
    Band(s, {Rgb(0x8fd16a), c.second, c.trim});
    for (int i = 0; i <= 8; ++i) {
        // Places nine flowers on Band's curve by evaluating the same cubic. t runs from 0.07 to
        // 0.93 to keep off the band's ends; at i = 4 it is 0.5, which gives (300, 92.5), the top
        // of the arch.
        const float t = 0.07f + 0.86f * float(i) / 8.0f, u = 1 - t;
        const float x = u * u * u * 184 + 3 * u * u * t * 200 + 3 * u * t * t * 400 + t * t * t * 416;
        const float y = u * u * u * 160 + 3 * u * u * t * 70 + 3 * u * t * t * 70 + t * t * t * 160;
        s.Ellipse(x + 10, y - 12, 12, 7, Rgb(0x7cc45a), Flat());
        Flower(s, x, y, 24, i % 2 ? c.second : c.trim);
    }
}

constexpr std::array<void (*)(Svg&, const ItemColors&), 8> kHairAccessories = {
    BowBand, FlowerBand, CatEars, Tiara, BunnyEars, Unicorn, Boppers, FlowerCrown};

// ---- hair clips (around (230, 140)) ---------------------------------------------------------------

void BowClip(Svg& s, const ItemColors& c) {
    s.Shape(Path::Blob({{230, 140}, {198, 116}, {196, 164}}, 0.4f), c.main);
    s.Shape(Path::Blob({{230, 140}, {262, 116}, {264, 164}}, 0.4f), c.main);
    s.Circle(230, 140, 9, c.trim);
}
void StarClip(Svg& s, const ItemColors& c) {
    s.Shape(Path::Star(230, 142, 28, 12, 5), c.main);
    s.Circle(230, 142, 6, c.trim, Flat());
}
void HeartClip(Svg& s, const ItemColors& c) {
    s.Shape(Path::Heart(230, 141, 64), c.main);
    s.Shape(Path::Heart(230, 139, 28), c.trim, Flat());
}
void FlowerClip(Svg& s, const ItemColors& c) { Flower(s, 230, 140, 25, c.main); }
void ButterflyClip(Svg& s, const ItemColors& c) {
    // The wings mirror about the clip's own centre at x 230. Both would not do here, as it mirrors
    // about the body's centre line and would put a second clip on the other side.
    for (float side : {-1.0f, 1.0f}) {
        s.Ellipse(230 + side * 19, 127, 19, 15, c.main);
        s.Ellipse(230 + side * 14, 155, 12, 11, c.second);
    }
    s.Shape(Path::RoundRect(225, 116, 10, 50, 5), Darker(c.main, 0.3f));
}
// A long slide set with three gems.
void BarClip(Svg& s, const ItemColors& c) {
    // The bar is laid out level around (230, 140) and turned about that same point, so the gems
    // can share one y.
    s.Push("rotate(-28 230 140)");
    s.Shape(Path::RoundRect(194, 130, 72, 20, 10), c.main);
    for (float x : {210.0f, 230.0f, 250.0f}) s.Circle(x, 140, 6, c.trim);
    s.Pop();
}
void MoonClip(Svg& s, const ItemColors& c) {
    // Both arcs bulge to the left, the outer one further, and the strip between them is a crescent
    // open to the right.
    s.Shape(Path().M(240, 114).A(27, 27, 0, 1, 0, 240, 166).A(21, 21, 0, 1, 1, 240, 114).Z().str(), Rgb(0xffe066));
    s.Shape(Path::Star(246, 126, 9, 4, 5), c.main, Flat());
}
void CherryClip(Svg& s, const ItemColors& c) {
    s.Stroke(Path().M(214, 150).Q(220, 126, 236, 118).str(), Rgb(0x5a9a3a), 4);
    s.Stroke(Path().M(248, 152).Q(244, 130, 236, 118).str(), Rgb(0x5a9a3a), 4);
    s.Shape(Path::Blob({{236, 118}, {258, 112}, {252, 124}}, 0.6f), Rgb(0x7cc45a));
    // The fruits cover the lower ends of the stalks, so they come after them.
    s.Circle(212, 152, 15, c.main);
    s.Circle(250, 153, 15, c.main);
}

constexpr std::array<void (*)(Svg&, const ItemColors&), 8> kClips = {BowClip,       StarClip, HeartClip, FlowerClip,
                                                                     ButterflyClip, BarClip,  MoonClip,  CherryClip};

}  // namespace

void DrawHat(Svg& s, int n) {
    // n counts from 1; zero would give a negative index in DrawDesign. Main and second are 6 apart
    // in a palette of 12, so they never coincide: item 1 takes entries 7 and 13, which wraps to 1.
    DrawDesign(s, n, kHats, {Palette(n * 5 + 2), Palette(n * 5 + 8), Lighter(Palette(n * 5 + 8), 0.4f)});
}

void DrawHairAccessory(Svg& s, int n) {
    DrawDesign(s, n, kHairAccessories, {Palette(n * 5 + 3), Palette(n * 5 + 9), Lighter(Palette(n * 5 + 9), 0.45f)});
}

void DrawClip(Svg& s, int n) {
    // Here the trim is a lighter main colour, not a lighter second one as for hats and hair
    // accessories. A step of 7 shares no factor with 12, so twelve items in a row get different
    // main colours.
    DrawDesign(s, n, kClips, {Palette(n * 7 + 5), Palette(n * 7 + 9), Lighter(Palette(n * 7 + 5), 0.5f)});
}

}  // namespace Art
