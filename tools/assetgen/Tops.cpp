#include <algorithm>
#include <array>
#include <cmath>
#include <tuple>

#include "ItemParts.h"
#include "tables/ArtCatalog.h"

using namespace TuvoCore;

// Tops, one design per item: tops kFirstLongSleeveTop..kLastLongSleeveTop cover the forearms
// (the hands rule shows only her hands with them), the others leave them bare. Every top covers
// the plain vest (x 232..368, y 392..612).
namespace Art {

namespace {

struct TopPaint {
    Color c, trim, print;
    int pattern;
};

const std::vector<Pt> kTorso = {{224, 396}, {266, 386}, {300, 410}, {334, 386}, {376, 396}, {374, 470},
                                {366, 560}, {374, 624}, {226, 624}, {234, 560}, {226, 470}};

void Body(Svg& s, const TopPaint& p, const std::vector<Pt>& body, float tension = 0.45f) {
    s.Shape(Path::Blob(body, tension), p.c);
    Pattern(s, body, p.pattern, p.print, 26);
}
void Torso(Svg& s, const TopPaint& p) { Body(s, p, kTorso); }

void Sleeves(Svg& s, const TopPaint& p, const std::vector<Pt>& sleeve, float tension = 0.6f) {
    Both(s, [&] {
        s.Shape(Path::Blob(sleeve, tension), p.c);
        Pattern(s, sleeve, p.pattern, p.print, 22);
    });
}
const std::vector<Pt> kLongSleeve = {{214, 390}, {246, 408}, {222, 520}, {203, 624},
                                     {156, 622}, {175, 514}, {192, 410}};
void LongSleeves(Svg& s, const TopPaint& p) {
    Sleeves(s, p, kLongSleeve);
    Both(s, [&] { s.Shape(Path::RoundRect(154, 606, 52, 20, 9), p.trim); });
}
void Collar(Svg& s, Color c) {
    Both(s, [&] { s.Shape(Path::Blob({{266, 388}, {300, 410}, {296, 428}, {262, 414}, {248, 396}}, 0.7f), c); });
}
void Buttons(Svg& s, Color c, float from, float to) {
    for (float y = from; y <= to; y += 40) s.Circle(300, y, 7, c);
}
void Bow(Svg& s, float x, float y, float w, Color c) {
    s.Shape(Path::Blob({{x, y}, {x - w, y - w * 0.6f}, {x - w, y + w * 0.6f}}, 0.4f), c);
    s.Shape(Path::Blob({{x, y}, {x + w, y - w * 0.6f}, {x + w, y + w * 0.6f}}, 0.4f), c);
    s.Circle(x, y, w * 0.3f, c);
}
void Hem(Svg& s, Color c, float y) { s.Stroke(Path().M(230, y).L(370, y).str(), Darker(c, 0.25f), 3, 0.6f); }
// A frill: a band from x0 to x1 whose top edge is at y and whose lower edge waves in scallops
// `depth` further down.
void Frill(Svg& s, float x0, float x1, float y, float depth, Color c) {
    const int count = std::max(2, int((x1 - x0) / (depth * 1.1f)));
    const float step = (x1 - x0) / float(count);
    Path p;
    p.M(x0, y).L(x1, y).L(x1, y + depth * 0.6f);
    for (int i = count; i > 0; --i) {
        const float right = x0 + step * float(i), left = right - step;
        p.Q((left + right) / 2, y + depth * 1.5f, left, y + depth * 0.6f);
    }
    s.Shape(p.Z().str(), c);
}

// 1: a T-shirt with elbow sleeves and a round collar.
void TShirt(Svg& s, const TopPaint& p) {
    Sleeves(s, p, {{226, 394}, {196, 404}, {170, 500}, {214, 510}, {240, 440}});
    Torso(s, p);
    Collar(s, p.trim);
    Hem(s, p.c, 618);
}
// 2: a sleeveless tunic that flares out, with a heart pocket.
void SwingTank(Svg& s, const TopPaint& p) {
    Body(s, p,
         {{232, 396}, {266, 386}, {300, 410}, {334, 386}, {368, 396}, {372, 470}, {400, 662}, {200, 662}, {228, 470}});
    s.Shape(Path::RoundRect(316, 470, 36, 34, 8), p.trim);
    s.Shape(Path::Heart(334, 487, 18), p.print, Flat());
}
// 3: a blouse with round puffed sleeves and a bow at the neck.
void PuffBlouse(Svg& s, const TopPaint& p) {
    Both(s, [&] {
        s.Shape(Path::Blob({{236, 392}, {200, 388}, {170, 416}, {178, 452}, {214, 462}, {244, 440}}, 0.8f), p.trim);
    });
    Torso(s, p);
    Bow(s, 300, 422, 28, p.trim);
}
// 4: a peplum top with flutter sleeves.
void Peplum(Svg& s, const TopPaint& p) {
    Sleeves(s, p, {{228, 394}, {190, 400}, {160, 470}, {196, 462}, {214, 476}, {240, 440}}, 0.5f);
    Body(s, p,
         {{224, 396},
          {266, 386},
          {300, 410},
          {334, 386},
          {376, 396},
          {374, 470},
          {364, 560},
          {410, 640},
          {190, 640},
          {236, 560},
          {226, 470}});
    s.Stroke(Path().M(236, 566).Q(300, 574, 364, 566).str(), Darker(p.c, 0.25f), 4, 0.7f);
    Buttons(s, p.trim, 440, 520);
}
// 5: a jumper with ribbed cuffs and hem band.
void Jumper(Svg& s, const TopPaint& p) {
    LongSleeves(s, p);
    Torso(s, p);
    s.Shape(Path::RoundRect(230, 598, 140, 28, 10), p.trim);
    Collar(s, p.trim);
}
// 6: a hoodie: the hood lies round her neck, a pouch pocket and strings.
void Hoodie(Svg& s, const TopPaint& p) {
    Sleeves(s, p, {{216, 390}, {246, 410}, {236, 500}, {206, 606}, {162, 606}, {146, 500}, {188, 410}}, 0.8f);
    Both(s, [&] { s.Shape(Path::RoundRect(158, 600, 50, 24, 9), p.trim); });
    Torso(s, p);
    s.Shape(Path::RoundRect(218, 604, 164, 40, 14), p.trim);
    s.Shape(Path::Blob({{236, 400}, {256, 384}, {300, 388}, {344, 384}, {364, 400}, {334, 428}, {300, 434}, {266, 428}},
                       0.7f),
            p.trim);
    s.Shape(Path::Blob({{270, 398}, {300, 412}, {330, 398}, {316, 392}, {284, 392}}, 0.7f), Darker(p.trim, 0.15f),
            Flat());
    for (float x : {288.0f, 312.0f}) s.Stroke(Path().M(x, 410).L(x, 462).str(), Rgb(0xffffff), 4);
    s.Shape(Path().M(252, 590).L(262, 520).L(338, 520).L(348, 590).Z().str(), Lighter(p.c, 0.2f));
}
// 7: long bell sleeves that flare at the wrists.
void BellSleeves(Svg& s, const TopPaint& p) {
    Sleeves(s, p, {{214, 390}, {246, 408}, {228, 490}, {242, 636}, {192, 650}, {142, 636}, {180, 490}, {192, 410}},
            0.5f);
    Torso(s, p);
    Both(s, [&] { s.Stroke(Path().M(150, 630).Q(192, 642, 236, 630).str(), p.trim, 6); });
    s.Shape(Path::Poly({{280, 396}, {300, 440}, {320, 396}}), p.trim);
}
// 8: a long tunic flaring to the hips, with a pointed hem and a belt.
void Tunic(Svg& s, const TopPaint& p) {
    LongSleeves(s, p);
    Body(s, p,
         {{224, 396},
          {266, 386},
          {300, 410},
          {334, 386},
          {376, 396},
          {374, 470},
          {366, 556},
          {414, 674},
          {350, 646},
          {300, 676},
          {250, 646},
          {186, 674},
          {234, 556},
          {226, 470}},
         0.3f);
    s.Shape(Path::RoundRect(232, 546, 136, 18, 8), p.trim);
    Collar(s, p.trim);
}
// 9: an open cardigan over a light top, with rounded front corners.
void Cardigan(Svg& s, const TopPaint& p) {
    LongSleeves(s, p);
    Body(s, p,
         {{218, 396},
          {266, 386},
          {300, 410},
          {334, 386},
          {382, 396},
          {384, 470},
          {386, 560},
          {386, 668},
          {334, 668},
          {300, 540},
          {266, 668},
          {214, 668},
          {214, 560},
          {216, 470}},
         0.2f);
    s.Shape(Path::Poly({{284, 398}, {316, 398}, {310, 560}, {290, 560}}), Rgb(0xfdf8f2));
    Both(s, [&] { s.Stroke(Path().M(284, 396).L(290, 562).str(), Darker(p.c, 0.3f), 3); });
    for (float y = 440; y <= 520; y += 40) s.Circle(274, y, 6, p.trim);
    Both(s, [&] { s.Shape(Path::RoundRect(232, 600, 40, 36, 8), Lighter(p.c, 0.15f)); });
}
// 10: a turtleneck, long and slim.
void Turtleneck(Svg& s, const TopPaint& p) {
    Sleeves(s, p, {{218, 392}, {244, 408}, {218, 520}, {200, 624}, {164, 622}, {180, 514}, {198, 410}});
    Both(s, [&] { s.Shape(Path::RoundRect(160, 606, 44, 20, 9), p.trim); });
    Body(s, p,
         {{230, 398},
          {266, 388},
          {300, 410},
          {334, 388},
          {370, 398},
          {368, 470},
          {360, 560},
          {366, 614},
          {234, 614},
          {240, 560},
          {232, 470}});
    s.Shape(Path::RoundRect(268, 382, 64, 36, 12), p.trim);
    for (float x : {284.0f, 300.0f, 316.0f})
        s.Stroke(Path().M(x, 388).L(x, 410).str(), Darker(p.trim, 0.2f), 2.5f, 0.6f);
}
// 11: a sailor top with a big square collar and a tie; its sleeves leave the shoulders bare.
void Sailor(Svg& s, const TopPaint& p) {
    Sleeves(s, p, {{234, 452}, {222, 520}, {203, 624}, {156, 622}, {175, 514}, {188, 452}}, 0.4f);
    Both(s, [&] {
        s.Shape(Path::RoundRect(154, 606, 52, 20, 9), p.trim);
        s.Shape(Path::RoundRect(184, 444, 54, 16, 7), p.trim);
    });
    Body(s, p,
         {{232, 396},
          {266, 386},
          {300, 410},
          {334, 386},
          {368, 396},
          {374, 470},
          {368, 560},
          {376, 656},
          {224, 656},
          {232, 560},
          {226, 470}},
         0.3f);
    s.Shape(Path::RoundRect(226, 630, 148, 24, 8), p.trim);
    Both(s, [&] { s.Shape(Path::Poly({{300, 470}, {262, 388}, {214, 392}, {208, 446}}), Rgb(0xffffff)); });
    Both(s, [&] { s.Stroke(Path().M(298, 456).L(264, 396).L(222, 400).L(218, 440).str(), p.trim, 4); });
    s.Shape(Path::Poly({{300, 460}, {280, 510}, {300, 500}, {320, 510}}), p.trim);
}
// 12: big puffs at the shoulders of long sleeves.
void PuffShoulders(Svg& s, const TopPaint& p) {
    LongSleeves(s, p);
    Both(s, [&] {
        s.Shape(Path::Blob({{242, 396}, {214, 384}, {160, 392}, {146, 440}, {176, 486}, {234, 462}}, 0.8f), p.c);
    });
    Torso(s, p);
    Buttons(s, p.trim, 440, 560);
}
// 13: a batwing top: wide sleeves grown onto the body down to the waist.
void Batwing(Svg& s, const TopPaint& p) {
    Both(s, [&] {
        const std::vector<Pt> wing = {{232, 390}, {172, 404}, {144, 490}, {150, 622},
                                      {203, 624}, {226, 612}, {240, 600}};
        s.Shape(Path::Blob(wing, 0.4f), p.c);
        Pattern(s, wing, p.pattern, p.print, 22);
        s.Shape(Path::RoundRect(154, 606, 52, 20, 9), p.trim);
    });
    Torso(s, p);
    s.Shape(Path::RoundRect(230, 598, 140, 28, 10), p.trim);
}
// 14: a soft poncho over a long-sleeved top: it falls from her shoulders in folds to a rounded
// point, a fringe along its hem and a tie with pompoms at the neck.
void Capelet(Svg& s, const TopPaint& p) {
    LongSleeves(s, p);
    Torso(s, p);
    const std::vector<Pt> hem = {{154, 552}, {188, 584}, {226, 614}, {264, 640}, {300, 656},
                                 {336, 640}, {374, 614}, {412, 584}, {446, 552}};
    for (size_t i = 0; i < hem.size(); ++i) {
        const Pt h = hem[i];
        const float lean = (h.x - 300) / 150 * 5;  // the strands fall outwards a little
        s.Stroke(Path().M(h.x, h.y - 6).L(h.x + lean, h.y + 16).str(), p.trim, 4.5f);
        if (i + 1 < hem.size()) {
            const Pt m = {(h.x + hem[i + 1].x) / 2, (h.y + hem[i + 1].y) / 2};
            s.Stroke(Path().M(m.x, m.y - 6).L(m.x + lean, m.y + 15).str(), p.trim, 4.5f);
        }
    }
    std::vector<Pt> cape = {{300, 398}, {346, 390}, {392, 406}, {422, 450}, {438, 500}, {446, 552}};
    cape.insert(cape.end(), hem.rbegin() + 1, hem.rend() - 1);
    for (const Pt q : {Pt{154, 552}, Pt{162, 500}, Pt{178, 450}, Pt{208, 406}, Pt{254, 390}}) cape.push_back(q);
    s.Shape(Path::Blob(cape, 0.7f), Lighter(p.c, 0.15f));
    Pattern(s, cape, p.pattern, p.print, 24);
    // Folds: soft lines from the shoulders, wider apart towards the hem.
    const Color fold = Darker(p.c, 0.2f);
    for (auto [x0, x1, bend] :
         {std::tuple{246.0f, 206.0f, -10.0f}, {272.0f, 262.0f, -6.0f}, {328.0f, 338.0f, 6.0f}, {354.0f, 394.0f, 10.0f}})
        s.Stroke(Path().M(x0, 440).Q((x0 + x1) / 2 + bend, 530, x1, 600).str(), fold, 3, 0.5f);
    s.Shape(Path::Blob({{262, 392}, {300, 386}, {338, 392}, {300, 432}}, 0.6f), p.trim);
    for (float x : {290.0f, 310.0f}) {
        s.Stroke(Path().M(300, 424).L(x, 462).str(), p.trim, 3);
        s.Circle(x, 466, 7, Lighter(p.trim, 0.2f));
    }
}
// 15: an off-shoulder ruffle blouse: a wide ruffle across her chest and upper arms, slim long
// sleeves under it ending in a flounce at each wrist, three tiers of ruffles over her hips.
void Frills(Svg& s, const TopPaint& p) {
    Sleeves(s, p, {{200, 430}, {242, 430}, {218, 520}, {200, 600}, {166, 600}, {180, 514}, {194, 440}});
    Both(s, [&] { Frill(s, 156, 206, 592, 28, p.trim); });
    Body(s, p, {{236, 424}, {364, 424}, {374, 470}, {366, 560}, {374, 624}, {226, 624}, {234, 560}, {226, 470}});
    for (auto [y, shade] : {std::pair{636.0f, 0.3f}, {614.0f, 0.15f}, {592.0f, 0.0f}})
        Frill(s, 222, 378, y, 24, Lighter(p.trim, shade));
    // The off-shoulder ruffle, in two layers, its top edge along the vest's neckline.
    Frill(s, 192, 408, 418, 26, Lighter(p.trim, 0.2f));
    Frill(s, 198, 402, 394, 26, p.trim);
}
// 16: a sleeveless top with a big frilled bib and flutter caps over her shoulders.
void FrillBib(Svg& s, const TopPaint& p) {
    Both(s, [&] {
        // From the shoulder seam over the top of her arm, scalloped along its lower edge.
        Path cap;
        cap.M(266, 388).Q(232, 384, 210, 400).Q(194, 414, 192, 440);
        cap.Q(202, 454, 212, 442).Q(222, 458, 232, 444).Q(242, 454, 248, 438);
        s.Shape(cap.L(252, 404).Z().str(), p.trim);
    });
    Torso(s, p);
    s.Shape(Path::Blob({{256, 400}, {300, 416}, {344, 400}, {350, 470}, {300, 500}, {250, 470}}, 0.6f),
            Lighter(p.trim, 0.3f));
    Frill(s, 252, 348, 470, 20, Lighter(p.trim, 0.3f));
    Hem(s, p.c, 618);
}

constexpr std::array<void (*)(Svg&, const TopPaint&), 16> kDesigns = {
    TShirt,   SwingTank,  PuffBlouse, Peplum,        Jumper,  Hoodie,  BellSleeves, Tunic,
    Cardigan, Turtleneck, Sailor,     PuffShoulders, Batwing, Capelet, Frills,      FrillBib};
static_assert(ArtCatalog::kFirstLongSleeveTop == 5 && ArtCatalog::kLastLongSleeveTop == 15,
              "designs 5..15 of the table have long sleeves");

}  // namespace

void DrawTop(Svg& s, int n) {
    const Color c = Palette(n * 5 + 1);
    DrawDesign(s, n, kDesigns, {c, Lighter(Palette(n * 5 + 4), 0.3f), Lighter(c, 0.55f), n % 5});
}

}  // namespace Art
