// Each girl's own face: the outline of her head, her eyebrows, nose and smile. Her eyes, cheeks
// and lips stay at the places every girl shares, because the makeup layers (eye colour, eye
// shadow, lashes, mascara, the closed lids, blush, lipstick) are drawn once for all six there.
#include <array>
#include <vector>

#include "Looks.h"

using namespace TuvoCore;

namespace Art {

using namespace ArtCatalog;

namespace {

// The left brow, from its tail (towards the ear) over the arch to its head by the nose; it
// tapers from `width` at the head to a fine tail.
struct Brow {
    Pt tail, bend, head;
    float width;
};

enum class Nose { Hook, Button, Arc, Dot, Broad, Line };
enum class Smile { Corners, Dimples, ChinLine, Giggle, DimpleDots, Cheeky };

struct FaceShape {
    // The right half of the head from the crown (300, 103) round to the chin on the centre line;
    // the left half is its mirror. The sides at the ears (y 200 to 270) stay where earrings hang.
    std::vector<Pt> rightHalf;
    Brow brow;
    Nose nose;
    Smile smile;
};

const FaceShape& Shape(int girl) {
    static const std::array<FaceShape, kCharacterCount> shapes = {{
        // 1: a soft oval, thin arched brows, a little hooked nose, upturned corners.
        {{{388, 124}, {427, 200}, {419, 282}, {386, 340}, {340, 366}, {300, 374}},
         {{229, 201}, {250, 184}, {277, 195}, 7.0f},
         Nose::Hook,
         Smile::Corners},
        // 2: round and full, thick straight brows, a button nose, dimples.
        {{{394, 124}, {430, 205}, {427, 292}, {395, 346}, {345, 366}, {300, 369}},
         {{224, 199}, {250, 189}, {279, 196}, 11.0f},
         Nose::Button,
         Smile::Dimples},
        // 3: heart-shaped, a pointed chin, high arches, a small curved tip, a line under her lip.
        {{{396, 123}, {430, 196}, {426, 262}, {404, 312}, {356, 352}, {326, 372}, {300, 381}},
         {{231, 203}, {246, 175}, {277, 193}, 8.0f},
         Nose::Arc,
         Smile::ChinLine},
        // 4: a softly squared jaw, thin round light brows, a dot of a nose, a giggle.
        {{{390, 124}, {428, 200}, {426, 292}, {406, 344}, {352, 364}, {300, 366}},
         {{229, 199}, {253, 190}, {275, 199}, 6.0f},
         Nose::Dot,
         Smile::Giggle},
        // 5: a long oval, short bold brows, a broad nose, dimples as dots.
        {{{386, 126}, {426, 200}, {417, 292}, {390, 348}, {344, 372}, {300, 379}},
         {{233, 199}, {252, 185}, {274, 196}, 10.0f},
         Nose::Broad,
         Smile::DimpleDots},
        // 6: wide cheekbones over a soft chin, winged brows, a straight nose, a one-dimpled smile.
        {{{392, 123}, {431, 206}, {428, 266}, {396, 328}, {346, 362}, {300, 373}},
         {{224, 197}, {250, 181}, {281, 194}, 9.0f},
         Nose::Line,
         Smile::Cheeky},
    }};
    return shapes[size_t((girl - 1 + kCharacterCount) % kCharacterCount)];
}

void DrawBrows(Svg& s, const Brow& b, Color c) {
    const float half = b.width / 2;
    Path p;
    p.M(b.tail.x, b.tail.y).Q(b.bend.x, b.bend.y - half, b.head.x, b.head.y - half);
    p.Q(b.head.x + half, b.head.y, b.head.x, b.head.y + half);
    p.Q(b.bend.x, b.bend.y + half * 0.6f, b.tail.x, b.tail.y + 1).Z();
    BothSides(s, [&] { s.Shape(p.str(), c, Flat()); });
}

void DrawNose(Svg& s, Nose nose, Color skin) {
    const Color line = Darker(skin, 0.35f);
    switch (nose) {
        case Nose::Hook:
            s.Stroke(Path().M(304, 262).Q(295, 279, 298, 286).Q(302, 290, 308, 286).str(), line, 3.5f);
            break;
        case Nose::Button:
            s.Ellipse(300, 282, 11, 8, Darker(skin, 0.1f), Flat());
            s.Circle(295, 286, 2.4f, line, Flat());
            s.Circle(305, 286, 2.4f, line, Flat());
            s.Circle(297, 279, 2.5f, Lighter(skin, 0.35f), Flat());
            break;
        case Nose::Arc:
            s.Stroke(Path().M(294, 284).Q(300, 291, 306, 284).str(), line, 4);
            s.Circle(300, 277, 3, Lighter(skin, 0.35f), Flat());
            break;
        case Nose::Dot:
            s.Circle(300, 283, 5, Darker(skin, 0.22f), Flat());
            s.Circle(298.5f, 281.5f, 1.6f, Lighter(skin, 0.5f), Flat());
            break;
        case Nose::Broad:
            s.Stroke(Path().M(286, 281).Q(290, 291, 300, 289).Q(310, 291, 314, 281).str(), line, 3.5f);
            break;
        case Nose::Line: s.Stroke(Path().M(301, 258).L(297, 281).Q(298, 289, 306, 286).str(), line, 3); break;
    }
}

// Around the mouth, never on it: the lipstick covers the lips the same way on every girl.
void DrawSmile(Svg& s, Smile smile, Color skin, bool bigLips, float dy) {
    const Color line = Darker(skin, 0.35f);
    const float corner = bigLips ? 265.0f : 273.0f;  // the left corner of the lips
    const float y = (bigLips ? 309.0f : 310.0f) + dy;
    BothSides(s, [&] {
        switch (smile) {
            case Smile::Corners:
                s.Stroke(Path().M(corner - 6, y - 6).Q(corner - 5, y + 1, corner - 1, y + 3).str(), line, 3);
                break;
            case Smile::Dimples:
                s.Stroke(Path().M(corner - 15, y - 8).Q(corner - 20, y + 1, corner - 15, y + 9).str(), line, 3);
                break;
            case Smile::ChinLine: s.Stroke(Path().M(corner - 4, y - 4).L(corner - 1, y + 1).str(), line, 2.5f); break;
            case Smile::Giggle:
                s.Stroke(Path().M(corner + 1, y - 1).Q(corner - 7, y - 3, corner - 9, y - 11).str(), line, 3);
                break;
            case Smile::DimpleDots: s.Circle(corner - 12, y + 9, 3.4f, Darker(skin, 0.45f), Flat()); break;
            case Smile::Cheeky:
                s.Stroke(Path().M(corner - 5, y - 5).Q(corner - 3, y, corner, y + 2).str(), line, 3);
                break;
        }
    });
    // A cheeky smile has one dimple, on her left.
    if (smile == Smile::Cheeky)
        s.Stroke(
            Path().M(2 * kCx - corner + 12, y - 6).Q(2 * kCx - corner + 17, y + 2, 2 * kCx - corner + 11, y + 10).str(),
            line, 3);
    if (smile == Smile::ChinLine)
        s.Stroke(Path().M(287, 343 + dy).Q(300, 349 + dy, 313, 343 + dy).str(), line, 3, 0.8f);
}

// The eyes every girl shares (whites, irises, catch lights), under the eye layers.
void DrawEyeBase(Svg& s, const Girl& g) {
    BothSides(s, [&] {
        s.Ellipse(252, 240, 27, 31, Rgb(0xffffff), OutlineColor(Darker(g.skin, 0.6f)));
        s.Circle(254, 246, 19, g.eyes);
        s.Circle(254, 247, 9, Darker(g.eyes, 0.8f), Flat());
        s.Circle(261, 238, 6, Rgb(0xffffff), Flat());
        s.Circle(248, 254, 3, Rgb(0xffffff), Flat());
    });
}

}  // namespace

void DrawHead(Svg& s, int girl) {
    const Girl& g = GirlLook(girl);
    BothSides(s, [&] { s.Ellipse(174, 250, 15, 23, g.skin); });
    const std::vector<Pt>& right = Shape(girl).rightHalf;
    std::vector<Pt> outline = {{kCx, 103}};
    outline.insert(outline.end(), right.begin(), right.end());
    for (size_t i = right.size() - 1; i-- > 0;) outline.push_back({2 * kCx - right[i].x, right[i].y});
    s.Shape(Path::Blob(outline), g.skin);
}

void DrawFace(Svg& s, int girl) {
    const Girl& g = GirlLook(girl);
    const CharacterInfo& info = kCharacters[size_t(girl - 1)];
    const FaceShape& face = Shape(girl);
    DrawBrows(s, face.brow, Darker(HairColor(info.defaultHair), 0.2f));
    DrawEyeBase(s, g);
    DrawNose(s, face.nose, g.skin);
    BothSides(s, [&] { s.Ellipse(228, 292, 22, 12, Mix(g.skin, Rgb(0xff8fa0), 0.35f), Flat()); });
    if (g.freckles) {
        BothSides(s, [&] {
            for (auto [x, y] : {std::pair{218, 280}, {230, 274}, {240, 283}, {225, 290}})
                s.Circle(float(x), float(y), 2.4f, Darker(g.skin, 0.3f), Flat());
        });
    }
    const float dy = -info.lipsOffset.y;
    DrawSmile(s, face.smile, g.skin, info.bigLips, dy);
    const Color lips = Mix(g.skin, Rgb(0xd8546e), 0.45f);
    s.Shape(MouthPath(info.bigLips, dy), lips, OutlineColor(Darker(lips, 0.5f)));
}

}  // namespace Art
