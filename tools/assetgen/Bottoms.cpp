#include <array>
#include <tuple>

#include "ItemParts.h"

using namespace TuvoCore;

// Bottoms, from the waistband at y 552 down. Every one hides the plain shorts underneath
// (x 223..377 down to y 685 in the middle), checked by the content tests.
namespace Art {

namespace {

struct BottomPaint {
    Color c, trim, print;
    int pattern;
};

void Fill(Svg& s, const BottomPaint& p, const std::vector<Pt>& shape, float tension) {
    s.Shape(Path::Blob(shape, tension), p.c);
    Pattern(s, shape, p.pattern, p.print, 28);
}
// A skirt from the hips to `hem`, `w` wide on each side of the middle there.
std::vector<Pt> Skirt(float w, float hem) {
    return {{236, 556},      {364, 556},
            {kCx + w, hem},  {kCx + w * 0.5f, hem + 10},
            {kCx, hem + 12}, {kCx - w * 0.5f, hem + 10},
            {kCx - w, hem}};
}
void Waistband(Svg& s, const BottomPaint& p) { s.Shape(Path::RoundRect(234, 552, 132, 22, 10), p.trim); }

// 1: a short A-line skirt with a ruffle.
void RuffleMini(Svg& s, const BottomPaint& p) {
    Fill(s, p, Skirt(100, 694), 0.35f);
    for (int i = 0; i < 7; ++i) s.Circle(kCx - 88 + i * (176.0f / 6), 702, 13, p.trim);
}
// 2: a wide skater skirt that swings out.
void Skater(Svg& s, const BottomPaint& p) {
    Fill(s, p, {{236, 556}, {364, 556}, {416, 690}, {422, 748}, {300, 764}, {178, 748}, {184, 690}}, 0.5f);
}
// 3: a narrow pencil skirt to below the knee, with a slit.
void Pencil(Svg& s, const BottomPaint& p) {
    Fill(s, p, {{230, 556}, {370, 556}, {384, 650}, {360, 790}, {240, 790}, {216, 650}}, 0.3f);
    s.Stroke(Path().M(330, 794).L(330, 744).str(), Darker(p.c, 0.3f), 3);
}
// 4: a pleated skirt with a zigzag hem.
void Pleated(Svg& s, const BottomPaint& p) {
    std::vector<Pt> shape = {{236, 556}, {364, 556}};
    for (int i = 0; i <= 8; ++i) shape.push_back({kCx + 112 - i * 28.0f, i % 2 ? 816.0f : 830.0f});
    s.Shape(Path::Poly(shape), p.c);
    for (int i = 1; i < 8; i += 2) {
        const float x = kCx + 112 - i * 28.0f;
        s.Stroke(Path().M(kCx + (x - kCx) * 0.55f, 576).L(x, 816).str(), Darker(p.c, 0.25f), 3, 0.7f);
    }
}
// 5: wide trousers, wide at the hips so nothing of the shorts shows beside them.
void Trousers(Svg& s, const BottomPaint& p) {
    Fill(s, p,
         {{230, 556}, {370, 556}, {390, 690}, {360, 866}, {306, 866}, {300, 704}, {294, 866}, {240, 866}, {210, 690}},
         0.25f);
    Both(s, [&] { s.Shape(Path::RoundRect(238, 850, 58, 20, 8), p.trim); });
}
// 6: a tutu of layered scallops.
void Tutu(Svg& s, const BottomPaint& p) {
    for (int layer = 0; layer < 3; ++layer) {
        std::vector<Pt> t = {{236, 560}, {364, 560}};
        const float y = 706 - layer * 34.0f, w = 124 - layer * 12.0f;
        for (int i = 0; i <= 8; ++i) t.push_back({kCx + w - i * (2 * w / 8), y + ((i % 2) ? 14.0f : 0.0f)});
        s.Shape(Path::Blob(t, 0.5f), layer % 2 ? p.trim : p.c);
    }
}
// 7: knee shorts with turned-up cuffs.
void Bermudas(Svg& s, const BottomPaint& p) {
    Fill(s, p,
         {{228, 556}, {372, 556}, {392, 660}, {408, 740}, {308, 740}, {300, 700}, {292, 740}, {192, 740}, {208, 660}},
         0.2f);
    Both(s, [&] { s.Shape(Path::RoundRect(190, 728, 106, 22, 8), p.trim); });
}
// 8: a long skirt to the ankles.
void Maxi(Svg& s, const BottomPaint& p) {
    Fill(s, p, Skirt(128, 860), 0.35f);
    s.Stroke(Path().M(kCx - 124, 848).Q(kCx, 876, kCx + 124, 848).str(), p.trim, 8);
}
// 9: three tiers, each wider than the one above.
void Tiered(Svg& s, const BottomPaint& p) {
    const float tiers[3][3] = {{92, 560, 650}, {106, 640, 730}, {120, 720, 810}};
    for (int i = 2; i >= 0; --i) {
        const auto [w, top, hem] = std::tuple{tiers[i][0], tiers[i][1], tiers[i][2]};
        const float inner = i == 0 ? 68.0f : tiers[i - 1][0] - 6;
        s.Shape(
            Path::Blob({{kCx - inner, top}, {kCx + inner, top}, {kCx + w, hem}, {kCx, hem + 10}, {kCx - w, hem}}, 0.4f),
            i % 2 ? p.trim : p.c);
    }
}
// 10: leggings, snug down to the ankles.
void Leggings(Svg& s, const BottomPaint& p) {
    Both(s, [&] {
        s.Shape(Path::Blob({{236, 670}, {298, 680}, {292, 780}, {290, 872}, {248, 872}, {242, 780}}, 0.5f), p.c);
    });
    Fill(s, p, {{228, 556}, {372, 556}, {382, 686}, {340, 702}, {300, 696}, {260, 702}, {218, 686}}, 0.4f);
    Both(s, [&] { s.Shape(Path::RoundRect(246, 850, 46, 18, 7), p.trim); });
}
// 11: a bubble skirt: puffed out and tucked in at the hem.
void Bubble(Svg& s, const BottomPaint& p) {
    Fill(s, p,
         {{236, 556}, {364, 556}, {414, 640}, {414, 700}, {370, 738}, {300, 744}, {230, 738}, {186, 700}, {186, 640}},
         0.7f);
    s.Stroke(Path().M(230, 730).Q(300, 748, 370, 730).str(), Darker(p.c, 0.25f), 3, 0.7f);
}
// 12: a mermaid skirt, close to the knees, then a flared tail.
void Mermaid(Svg& s, const BottomPaint& p) {
    Fill(s, p,
         {{232, 556}, {368, 556}, {384, 650}, {350, 790}, {420, 874}, {300, 866}, {180, 874}, {250, 790}, {216, 650}},
         0.45f);
    s.Stroke(Path().M(252, 792).Q(300, 802, 348, 792).str(), p.trim, 6);
}

constexpr std::array<void (*)(Svg&, const BottomPaint&), 12> kDesigns = {
    RuffleMini, Skater, Pencil, Pleated, Trousers, Tutu, Bermudas, Maxi, Tiered, Leggings, Bubble, Mermaid};

}  // namespace

void DrawBottom(Svg& s, int n) {
    const Color c = Palette(n * 7 + 3);
    DrawDesign(s, n, kDesigns, {c, Lighter(Palette(n * 7 + 6), 0.35f), Lighter(c, 0.55f), (n + 2) % 5});
    Waistband(s, {c, Lighter(Palette(n * 7 + 6), 0.35f), c, 0});
}

}  // namespace Art
