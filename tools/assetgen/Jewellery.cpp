/*
 * Draws necklaces, earrings and waist accessories from three tables of eight designs. The Draw
 * functions at the end build a JewelPaint from the item number and choose a design by its
 * remainder, so n counts from 1. Necklaces and belts are drawn once around the centre line at x
 * 300; earrings are written for the left lobe alone and DrawEarrings mirrors them. Chain, Stud and
 * Belt are base layers that several designs paint first and then decorate, since later shapes lie
 * on top.
 */
#include <array>
#include <cmath>
#include <string>
#include <tuple>

#include "ItemParts.h"

using namespace TuvoCore;

// Necklaces (round her neck, the chain from (256, 392) to (344, 392)), earrings (one drawn on
// the left ear lobe at (172, 262), mirrored onto the right) and waist accessories (the belt line
// at y 556..588).
namespace Art {

namespace {

// Takes the place ItemColors has for headwear: DrawDesign is a template over the paint type, so
// the table's function signature and this struct have to agree.
struct JewelPaint {
    Color metal, gem, second;
};

// ---- necklaces ---------------------------------------------------------------------------------

void Chain(Svg& s, const JewelPaint& p, float drop) {
    // drop moves the control point, and the chain hangs half as far: a drop of 70 puts its lowest
    // point at y 392 + 35 = 427. Pendants are placed by hand to overlap that point, so changing a
    // drop means moving its pendant.
    const std::string d = Path().M(256, 392).Q(300, 392 + drop, 344, 392).str();
    s.Stroke(d, Darker(p.metal, 0.3f), 5);
    s.Stroke(d, p.metal, 3);
}

void HeartPendant(Svg& s, const JewelPaint& p) {
    Chain(s, p, 70);
    s.Shape(Path::Heart(300, 444, 44), p.gem);
}
void StarPendant(Svg& s, const JewelPaint& p) {
    Chain(s, p, 70);
    s.Shape(Path::Star(300, 448, 28, 12, 5), p.gem);
}
void Beads(Svg& s, const JewelPaint& p) {
    for (int i = 0; i <= 12; ++i) {
        // Half an ellipse from left to right: bead 0 is at x 252, bead 6 at the bottom (300, 436)
        // and bead 12 at x 348. Even beads are the light ones, so both ends match.
        const float a = float(M_PI) * float(i) / 12.0f;
        s.Circle(300 - 48 * std::cos(a), 392 + 44 * std::sin(a), 8, i % 2 ? p.gem : Lighter(p.gem, 0.6f));
    }
}
// A ribbon tight round the neck, tied in a bow, with a cameo hanging from it.
void Choker(Svg& s, const JewelPaint& p) {
    s.Shape(Path().M(276, 366).Q(300, 378, 324, 366).L(326, 382).Q(300, 394, 274, 382).Z().str(), p.second);
    s.Shape(Path::Poly({{296, 392}, {282, 424}, {294, 420}, {300, 428}}), p.second);
    s.Shape(Path::Poly({{304, 392}, {318, 424}, {306, 420}, {300, 428}}), p.second);
    s.Shape(Path::Blob({{300, 386}, {266, 370}, {266, 402}}, 0.4f), p.second);
    s.Shape(Path::Blob({{300, 386}, {334, 370}, {334, 402}}, 0.4f), p.second);
    s.Stroke(Path().M(300, 392).L(300, 428).str(), p.metal, 2.5f);
    // The cameo's top at y 426 covers the ends of the ribbon tails and the metal line at y 428, so
    // it has to follow them.
    s.Ellipse(300, 444, 15, 18, p.metal);
    s.Ellipse(300, 444, 10, 13, p.gem);
}
void Pearls(Svg& s, const JewelPaint& p) {
    // One entry per strand: half width, depth and pearl radius. The first names std::tuple and the
    // second takes its type from it. The strands reach down to y 426 and 452.
    for (auto [r, dy, rad] : {std::tuple{44.0f, 36.0f, 5.5f}, {56.0f, 62.0f, 6.5f}})
        for (int i = 0; i <= 14; ++i) {
            const float a = float(M_PI) * float(i) / 14.0f;
            s.Circle(300 - r * std::cos(a), 390 + dy * std::sin(a), rad, Lighter(p.gem, 0.8f));
        }
}
// A lei of flowers on a green cord.
void Lei(Svg& s, const JewelPaint& p) {
    // The cord's lowest point is halfway to its control point, y 432, the same as the middle
    // flower's 388 + 44.
    s.Stroke(Path().M(254, 388).Q(300, 476, 346, 388).str(), Rgb(0x5a9a3a), 4);
    for (int i = 0; i <= 6; ++i) {
        const float a = float(M_PI) * float(i) / 6.0f;
        Flower(s, 300 - 48 * std::cos(a), 388 + 44 * std::sin(a), 15, i % 2 ? p.gem : p.second);
    }
}
// A long chain with a crystal drop.
void Crystal(Svg& s, const JewelPaint& p) {
    // With a drop of 110 the chain bottoms out at y 447, behind the crystal, whose top is at y
    // 438.
    Chain(s, p, 110);
    s.Shape(Path::Poly({{300, 438}, {316, 452}, {300, 474}, {284, 452}}), Lighter(p.gem, 0.3f));
    s.Circle(300, 452, 4, Rgb(0xffffff), Flat());
}
// A collar of pointed gems.
void Bib(Svg& s, const JewelPaint& p) {
    Chain(s, p, 30);
    for (int i = 0; i <= 6; ++i) {
        // The angle covers 0.1 to 0.9 of the half turn, which keeps the gems off the chain's ends.
        // Their length follows the sine, from about 26 at the sides to 36 in the middle.
        const float a = float(M_PI) * (0.1f + 0.8f * float(i) / 6.0f);
        const float x = 300 - 46 * std::cos(a), y = 390 + 18 * std::sin(a), len = 22 + 14 * std::sin(a);
        s.Shape(Path::Poly({{x - 8, y}, {x + 8, y}, {x, y + len}}), i % 2 ? p.second : p.gem);
    }
}

// The order fixes which item number gets which shape, and the entries must fill the stated size or
// the rest would be null.
constexpr std::array<void (*)(Svg&, const JewelPaint&), 8> kNecklaces = {HeartPendant, StarPendant, Beads,   Choker,
                                                                         Pearls,       Lei,         Crystal, Bib};

// ---- earrings ------------------------------------------------------------------------------------

constexpr float kLobeX = 172, kLobeY = 262;

// Also the first layer of HeartDrop, StarDrop, Moon and Tassel, which hang their shapes below it.
void Stud(Svg& s, const JewelPaint& p) { s.Circle(kLobeX, kLobeY, 5, p.metal); }

void Hoop(Svg& s, const JewelPaint& p) {
    // The centre lies one vertical radius (22) below the lobe, so the ring passes through the lobe
    // point and the gem at +44 sits on its lowest point.
    s.Stroke(Path::Ellipse(kLobeX, kLobeY + 22, 19, 22), Darker(p.metal, 0.3f), 7);
    s.Stroke(Path::Ellipse(kLobeX, kLobeY + 22, 19, 22), p.metal, 4.5f);
    s.Circle(kLobeX, kLobeY + 44, 7, p.gem);
}
void HeartDrop(Svg& s, const JewelPaint& p) {
    Stud(s, p);
    s.Shape(Path::Heart(kLobeX, kLobeY + 30, 40), p.gem);
}
void StarDrop(Svg& s, const JewelPaint& p) {
    Stud(s, p);
    s.Shape(Path::Star(kLobeX, kLobeY + 28, 22, 9, 5), p.gem);
}
void Teardrop(Svg& s, const JewelPaint& p) {
    s.Stroke(Path().M(kLobeX, kLobeY).L(kLobeX, kLobeY + 16).str(), p.metal, 3);
    // The drop starts 4 above the end of the wire and hides it. Control points 24 to the side make
    // the outline bulge about 12, as a quadratic goes half way to its control.
    s.Shape(Path()
                .M(kLobeX, kLobeY + 12)
                .Q(kLobeX + 24, kLobeY + 40, kLobeX, kLobeY + 54)
                .Q(kLobeX - 24, kLobeY + 40, kLobeX, kLobeY + 12)
                .Z()
                .str(),
            p.gem);
}
void Cherries(Svg& s, const JewelPaint& p) {
    s.Stroke(Path().M(kLobeX, kLobeY).Q(kLobeX - 10, kLobeY + 16, kLobeX - 12, kLobeY + 34).str(), Rgb(0x5a9a3a), 3);
    s.Stroke(Path().M(kLobeX, kLobeY).Q(kLobeX + 8, kLobeY + 18, kLobeX + 12, kLobeY + 36).str(), Rgb(0x5a9a3a), 3);
    s.Circle(kLobeX - 12, kLobeY + 40, 10, p.gem);
    s.Circle(kLobeX + 12, kLobeY + 42, 10, p.gem);
}
void FlowerStud(Svg& s, const JewelPaint& p) { Flower(s, kLobeX, kLobeY + 20, 22, p.gem); }
void Moon(Svg& s, const JewelPaint& p) {
    Stud(s, p);
    const float x = kLobeX, y = kLobeY + 30;
    // Both arcs bulge to the left and leave a crescent between them. Its upper and lower tips
    // differ by 6 in x, which makes it lean.
    s.Shape(Path().M(x + 4, y - 22).A(22, 22, 0, 1, 0, x + 10, y + 20).A(17, 17, 0, 1, 1, x + 4, y - 22).Z().str(),
            p.metal);
}
// A long tassel of threads.
void Tassel(Svg& s, const JewelPaint& p) {
    Stud(s, p);
    s.Shape(Path::RoundRect(kLobeX - 6, kLobeY + 4, 12, 10, 4), p.metal);
    s.Shape(Path()
                .M(kLobeX - 6, kLobeY + 14)
                .L(kLobeX + 6, kLobeY + 14)
                .L(kLobeX + 12, kLobeY + 58)
                .L(kLobeX - 12, kLobeY + 58)
                .Z()
                .str(),
            p.gem);
    // Threads start at half their final spacing, so they fan out with the skirt: the right one
    // goes from +3 to +6 while the skirt's edge goes from +6 to +12.
    for (float x : {-6.0f, 0.0f, 6.0f})
        s.Stroke(Path().M(kLobeX + x * 0.5f, kLobeY + 18).L(kLobeX + x, kLobeY + 54).str(), Darker(p.gem, 0.2f), 2,
                 0.6f);
}

constexpr std::array<void (*)(Svg&, const JewelPaint&), 8> kEarrings = {Hoop,     HeartDrop,  StarDrop, Teardrop,
                                                                        Cherries, FlowerStud, Moon,     Tassel};

// ---- waist ---------------------------------------------------------------------------------------

void Belt(Svg& s, Color c, float top, float bottom) {
    // The middle points lie 8 lower than the sides, so the belt curves round the body. Ornaments
    // centred at x 300 need to allow for that: Belt(556, 580) spans 564 to 588 there.
    s.Shape(Path::Blob({{232, top}, {300, top + 8}, {368, top}, {370, bottom}, {300, bottom + 8}, {230, bottom}}, 0.5f),
            c);
}

void HeartBelt(Svg& s, const JewelPaint& p) {
    Belt(s, p.second, 556, 580);
    s.Shape(Path::Heart(300, 576, 46), p.gem);
}
// A studded belt with a big star.
void StarBelt(Svg& s, const JewelPaint& p) {
    Belt(s, p.second, 564, 580);
    for (float x : {246.0f, 266.0f, 334.0f, 354.0f}) s.Circle(x, 574, 4, p.metal, Flat());
    s.Shape(Path::Star(300, 574, 38, 16, 5), p.gem);
}
void BowSash(Svg& s, const JewelPaint& p) {
    Belt(s, p.second, 560, 580);
    s.Shape(Path::Blob({{300, 574}, {250, 542}, {250, 606}}, 0.4f), p.gem);
    s.Shape(Path::Blob({{300, 574}, {350, 542}, {350, 606}}, 0.4f), p.gem);
    s.Circle(300, 574, 11, Lighter(p.gem, 0.3f));
}
void BuckleBelt(Svg& s, const JewelPaint& p) {
    Belt(s, p.second, 558, 582);
    s.Shape(Path::RoundRect(276, 556, 48, 36, 8), Rgb(0xf6c945));
    // The buckle's opening is a patch of the belt's colour rather than a hole, so it must use the
    // same colour as the Belt call.
    s.Shape(Path::RoundRect(286, 564, 28, 20, 5), p.second, Flat());
}
// A thin chain with charms hanging from it.
void CharmChain(Svg& s, const JewelPaint& p) {
    s.Stroke(Path().M(230, 566).Q(300, 584, 370, 566).str(), Darker(p.metal, 0.3f), 6);
    s.Stroke(Path().M(230, 566).Q(300, 584, 370, 566).str(), p.metal, 4);
    for (int i = 0; i < 5; ++i) {
        // The extra offsets 1, 3, 4, 3, 1 follow the chain's sag: the middle charm hangs from y
        // 577, just under the chain's lowest point at y 575.
        const float x = 250 + 25.0f * float(i), y = 573 + (i == 2 ? 4.0f : i % 2 ? 3.0f : 1.0f);
        s.Stroke(Path().M(x, y).L(x, y + 12).str(), p.metal, 2.5f);
        if (i % 2)
            s.Shape(Path::Heart(x, y + 20, 22), p.gem);
        else
            s.Circle(x, y + 19, 8, i == 2 ? p.second : Lighter(p.gem, 0.4f));
    }
}
// A wide sash knotted at her side, its tails hanging down.
void SideSash(Svg& s, const JewelPaint& p) {
    Belt(s, p.second, 550, 590);
    s.Shape(Path().M(344, 576).L(330, 602).L(346, 598).L(352, 604).L(356, 580).Z().str(), p.second);
    s.Shape(Path().M(352, 576).L(370, 600).L(380, 592).L(386, 598).L(364, 572).Z().str(), p.second);
    // The knot is painted last to hide the upper ends of both tails.
    s.Circle(352, 572, 12, Lighter(p.second, 0.25f));
}
// A cord with one big flower at the side.
void FlowerCord(Svg& s, const JewelPaint& p) {
    s.Stroke(Path().M(230, 568).Q(300, 582, 370, 568).str(), Darker(p.second, 0.3f), 8);
    s.Stroke(Path().M(230, 568).Q(300, 582, 370, 568).str(), p.second, 5);
    s.Ellipse(322, 562, 16, 8, Rgb(0x7cc45a), Flat());
    Flower(s, 344, 572, 34, p.gem);
}
// A little bag worn on the belt.
void BeltBag(Svg& s, const JewelPaint& p) {
    Belt(s, p.second, 560, 576);
    s.Shape(Path::RoundRect(262, 564, 76, 40, 16), p.gem);
    // The flap's lower edge dips to y 588 in the middle, where the clasp at y 590 sits across it.
    s.Shape(Path().M(262, 580).Q(300, 596, 338, 580).L(338, 578).Q(300, 566, 262, 578).Z().str(), Darker(p.gem, 0.15f),
            Flat());
    s.Circle(300, 590, 6, p.metal);
}

constexpr std::array<void (*)(Svg&, const JewelPaint&), 8> kWaist = {HeartBelt,  StarBelt, BowSash,    BuckleBelt,
                                                                     CharmChain, SideSash, FlowerCord, BeltBag};

}  // namespace

void DrawNecklace(Svg& s, int n) {
    // Odd items get one metal and even items the other. As there are eight designs, a given design
    // keeps its metal: HeartPendant is worn by items 1, 9 and 17, which are odd.
    const Color metal = n % 2 ? Rgb(0xf2c14e) : Rgb(0xd8dde6);
    DrawDesign(s, n, kNecklaces, {metal, Palette(n * 5), Palette(n * 5 + 3)});
}

void DrawEarrings(Svg& s, int n) {
    const JewelPaint p = {n % 2 ? Rgb(0xf2c14e) : Rgb(0xd8dde6), Palette(n * 4 + 1), Palette(n * 4 + 6)};
    // The design runs twice, the second time mirrored, so a shape at x 172 also appears at x 428.
    // The colour step of 4 gives gems from palette entries 5, 9 and 1 in turn.
    Both(s, [&] { kEarrings[size_t((n - 1) % kEarrings.size())](s, p); });
}

// The metal is fixed here. Gem and second are 5 palette entries apart, so they always differ.
void DrawWaist(Svg& s, int n) { DrawDesign(s, n, kWaist, {Rgb(0xf2c14e), Palette(n * 3 + 7), Palette(n * 3 + 2)}); }

}  // namespace Art
