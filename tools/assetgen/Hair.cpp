/*
 * Draws the girls' hairstyles as layered shapes in a given colour and writes one sprite for every
 * pairing of girl and hair colour. DrawHair takes the style from the girl's look and builds it
 * around a hood that leaves the face open, adding puffs, tails, strands, beads or ties. Later
 * shapes cover earlier ones, so the order of calls within a style matters. The portraits and the
 * desktop icon call DrawHair too, so its coordinates must keep matching the head's.
 */
#include <cmath>
#include <string>
#include <vector>

#include "Groups.h"
#include "Looks.h"

using namespace TuvoCore;

namespace Art {

using namespace ArtCatalog;

namespace {

// A hood of hair: outer edge from the bottom left round the top to the bottom right, then back
// up along the face with a fringe, so the face stays free.
std::string Hood(float bottom, float width, const std::vector<Pt>& fringe) {
    // One closed outline: the outer edge first, then the inner edge back along the face. The width
    // is measured from the centre line to one side, so 150 puts the sides at x 150 and 450. The
    // points over the crown are fixed; width and bottom change only the sides and ends.
    std::vector<Pt> pts = {{kCx - width + 30, bottom},
                           {kCx - width, bottom - 120},
                           {kCx - width - 4, 250},
                           {175, 138},
                           {230, 80},
                           {300, 64},
                           {370, 80},
                           {425, 138},
                           {kCx + width + 4, 250},
                           {kCx + width, bottom - 120},
                           {kCx + width - 30, bottom},
                           {kCx + width - 48, bottom - 6}};
    // Long hair needs an extra inner point beside the jaw: a bottom of 372 puts it at y 292, while
    // 575 is held at 380. For a short hood of 250 it would land at y 170, above the next two
    // points, and the outline would fold back on itself.
    if (bottom > 300) pts.push_back({424, std::min(bottom - 80, 380.0f)});
    pts.push_back({428, 280});
    pts.push_back({422, 205});
    // The outline has just come up the right side of the face, so a fringe must list its points
    // from right to left or the shape would cross itself.
    pts.insert(pts.end(), fringe.begin(), fringe.end());
    pts.push_back({178, 205});
    pts.push_back({172, 280});
    // Mirrors the right side's extra point; change both together to keep the hood even.
    if (bottom > 300) pts.push_back({176, std::min(bottom - 80, 380.0f)});
    pts.push_back({kCx - width + 48, bottom - 6});
    return Path::Blob(pts, 0.8f);
}

// A larger y hangs lower. The lowest points, at y 190, stay above the shared eye whites, which
// start at about y 209.
const std::vector<Pt> kWavyFringe = {{402, 168}, {362, 186}, {330, 164}, {300, 190},
                                     {266, 166}, {234, 188}, {200, 170}};
const std::vector<Pt> kBluntFringe = {{404, 182}, {350, 186}, {300, 188}, {250, 186}, {196, 182}};
const std::vector<Pt> kSweptFringe = {{404, 150}, {370, 160}, {320, 176}, {260, 186}, {210, 178}};

// Points go once round the circle, alternating between the full radius and 86 percent of it. With
// 11 bumps and a radius of 72 that is 22 points, at 72 and about 62 units from the middle.
std::string Curly(float cx, float cy, float r, int bumps) {
    std::vector<Pt> pts;
    for (int i = 0; i < bumps * 2; ++i) {
        float a = float(i) * float(M_PI) / float(bumps);
        float rr = (i % 2 == 0) ? r : r * 0.86f;
        pts.push_back({cx + rr * std::cos(a), cy + rr * std::sin(a)});
    }
    return Path::Blob(pts, 1.0f);
}

void Strands(Svg& s, Color c, const std::vector<std::vector<Pt>>& lines) {
    for (const auto& l : lines) s.Stroke(Path::Smooth(l), Darker(c, 0.3f), 3.0f, 0.7f);
}

}  // namespace

void DrawHair(Svg& s, int girl, Color c) {
    // Depends on the girl and not on the hair colour, so her ties stay the same across all her
    // hair sprites.
    const Color tie = Palette(girl * 3 + 1);
    switch (GirlLook(girl).style) {
        case 0:  // long and straight with a wavy fringe
            s.Shape(Hood(575, 150, kWavyFringe), c);
            Strands(s, c,
                    {{{168, 300}, {160, 420}, {170, 540}},
                     {{432, 300}, {440, 420}, {430, 540}},
                     {{250, 90}, {220, 130}, {205, 165}}});
            break;
        case 1:  // two big curly puffs
            // The puffs come before the hood, which hides their inner edges; the ties go on last,
            // over the joins.
            s.Shape(Curly(185, 120, 72, 11), c);
            s.Shape(Curly(415, 120, 72, 11), c);
            s.Shape(Hood(250, 132, kBluntFringe), c);
            s.Shape(Path::RoundRect(226, 128, 30, 20, 9), tie);
            s.Shape(Path::RoundRect(344, 128, 30, 20, 9), tie);
            break;
        case 2:  // chin-length bob with a blunt fringe
            s.Shape(Hood(372, 142, kBluntFringe), c);
            Strands(s, c, {{{300, 70}, {300, 120}, {296, 180}}, {{170, 260}, {166, 330}}, {{430, 260}, {434, 330}}});
            break;
        case 3:  // pigtails
            // The tails start at y 190, behind the hood that is drawn next and ends at 250, so
            // their roots are hidden.
            s.Shape(Path::Blob({{160, 190}, {190, 215}, {176, 320}, {150, 430}, {122, 440}, {118, 330}, {138, 230}}),
                    c);
            s.Shape(Path::Blob({{440, 190}, {410, 215}, {424, 320}, {450, 430}, {478, 440}, {482, 330}, {462, 230}}),
                    c);
            s.Shape(Hood(250, 134, kWavyFringe), c);
            s.Circle(168, 214, 14, tie);
            s.Circle(432, 214, 14, tie);
            break;
        case 4: {  // long box braids with beads
            s.Shape(Hood(610, 160, kBluntFringe), c);
            for (float x : {160.0f, 180.0f, 200.0f}) {
                s.Stroke(Path().M(x, 260).Q(x - 10, 430, x - 4, 590).str(), Darker(c, 0.35f), 3.0f);
                // The same braid line mirrored about x = 300: x - 10 becomes 610 - x.
                s.Stroke(Path().M(600 - x, 260).Q(610 - x, 430, 604 - x, 590).str(), Darker(c, 0.35f), 3.0f);
            }
            // Whole-number division gives each bead its own palette index: 7, 8 and 9 on the left,
            // 20, 21 and 22 on the right.
            for (float x : {154.0f, 176.0f, 196.0f, 404.0f, 424.0f, 446.0f}) s.Circle(x, 600, 8, Palette(int(x) / 20));
            break;
        }
        // Also catches any style number outside 0 to 4, so every girl gets hair.
        default:  // high ponytail and a swept fringe
            s.Shape(Path::Blob({{286, 70},
                                {330, 40},
                                {420, 70},
                                {468, 180},
                                {470, 320},
                                {446, 420},
                                {430, 330},
                                {426, 200},
                                {380, 100}},
                               0.8f),
                    c);
            s.Shape(Hood(240, 134, kSweptFringe), c);
            s.Shape(Path::RoundRect(300, 44, 36, 30, 12), tie);
            Strands(s, c, {{{350, 60}, {430, 130}, {452, 290}}, {{240, 100}, {280, 140}, {330, 168}}});
            break;
    }
}

void GenerateHair(Output& out, const Context&) {
    for (int girl = 1; girl <= kCharacterCount; ++girl) {
        for (int n = 1; n <= kHairItemCount; ++n) {
            Svg s = SlotCanvas(Slot::kHair);
            DrawHair(s, girl, HairColor(n));
            // The colour number comes before the girl's number in the sprite name.
            out.Sprite("GamePlay/panel8_Hair/Items/item_8_" + std::to_string(n) + "_" + std::to_string(girl), s,
                       kPpuBody);
        }
    }
}

}  // namespace Art
