#include <array>
#include <cmath>
#include <string>

#include "ItemParts.h"

using namespace TuvoCore;

// Wings: the left wing of each design, mirrored onto the right. They meet behind her back at
// about (290, 500); the body hides the middle.
namespace Art {

namespace {

struct WingPaint {
    Color a, b;
    Style soft;
};

void Butterfly(Svg& s, const WingPaint& p) {
    s.Shape(Path::Blob({{290, 470}, {210, 340}, {90, 320}, {40, 420}, {120, 520}, {280, 500}}), p.a, p.soft);
    s.Shape(Path::Blob({{290, 510}, {150, 560}, {110, 680}, {200, 720}, {285, 560}}), p.b, p.soft);
    s.Circle(120, 410, 26, Lighter(p.b, 0.3f), Flat());
    s.Circle(185, 640, 16, Lighter(p.a, 0.3f), Flat());
}

// Long, thin and pointed, sweeping up past her shoulders.
void Fairy(Svg& s, const WingPaint& p) {
    s.Shape(Path::Blob({{292, 480}, {220, 386}, {120, 318}, {72, 322}, {120, 406}, {280, 510}}, 0.8f), p.a, p.soft);
    s.Shape(Path::Blob({{292, 512}, {200, 590}, {150, 700}, {190, 704}, {288, 545}}, 0.8f), p.b, p.soft);
    s.Stroke(Path::Smooth({{280, 490}, {190, 400}, {100, 320}}), Lighter(p.a, 0.6f), 3, 0.8f);
}

// An angel's wing: a fan of long feathers from her back, shorter light ones over them.
void Angel(Svg& s, const WingPaint& p) {
    const Color white = Lighter(p.a, 0.75f);
    for (int layer = 0; layer < 2; ++layer) {
        for (int i = 0; i < 7; ++i) {
            const float t = float(i) / 6.0f, angle = 36 - 94 * t;
            const float len = (290 - 120 * t) * (layer ? 0.6f : 1.0f), w = layer ? 24.0f : 30.0f;
            s.Push("rotate(" + std::to_string(angle) + " 290 480)");
            s.Shape(Path::Blob({{290, 480 - w * 0.5f},
                                {290 - len * 0.7f, 480 - w},
                                {290 - len, 480},
                                {290 - len * 0.7f, 480 + w},
                                {290, 480 + w * 0.5f}},
                               0.7f),
                    layer ? p.a : white, p.soft);
            s.Pop();
        }
    }
}

// Pointed ribs with scalloped skin between them, like a bat's, in soft colours.
void Bat(Svg& s, const WingPaint& p) {
    Path w;
    w.M(290, 440).Q(200, 330, 40, 350);
    w.Q(70, 430, 60, 520).Q(110, 470, 150, 540).Q(190, 490, 230, 580).Q(250, 520, 290, 540).Z();
    s.Shape(w.str(), p.a, p.soft);
    for (auto [x, y] : {std::pair{60.0f, 520.0f}, {150.0f, 540.0f}, {230.0f, 580.0f}})
        s.Stroke(Path().M(280, 450).Q((280 + x) / 2, (450 + y) / 2 - 30, x, y).str(), Darker(p.a, 0.2f), 3, 0.6f);
}

// Two long narrow wings each side, clear, with veins.
void Dragonfly(Svg& s, const WingPaint& p) {
    auto wing = [&](float angle, float len, Color c) {
        s.Push("rotate(" + std::to_string(angle) + " 290 500)");
        s.Shape(Path::Blob({{290, 490},
                            {290 - len * 0.5f, 470},
                            {290 - len, 482},
                            {290 - len * 0.96f, 506},
                            {290 - len * 0.5f, 520},
                            {290, 512}},
                           0.9f),
                c, p.soft);
        s.Stroke(Path().M(290, 500).L(290 - len * 0.94f, 494).str(), Darker(c, 0.25f), 2.5f, 0.6f);
        s.Pop();
    };
    wing(24, 270, p.a);
    wing(-22, 240, p.b);
}

void HeartWing(Svg& s, const WingPaint& p) {
    s.Push("rotate(-18 170 470)");
    s.Shape(Path::Heart(170, 470, 270), p.a, p.soft);
    s.Shape(Path::Heart(170, 470, 150), p.b, Flat());
    s.Pop();
}

// A big leaf with its midrib and veins, and a small one below.
void Leaf(Svg& s, const WingPaint& p) {
    s.Shape(Path().M(290, 480).Q(180, 470, 50, 310).Q(230, 330, 290, 480).Z().str(), p.a, p.soft);
    s.Stroke(Path().M(290, 480).Q(170, 410, 70, 325).str(), Darker(p.a, 0.25f), 3, 0.7f);
    for (float t : {0.3f, 0.5f, 0.7f}) {
        const float x = 290 - 220 * t, y = 480 - 150 * t;
        s.Stroke(Path().M(x, y).L(x + 8, y - 44).str(), Darker(p.a, 0.2f), 2.5f, 0.6f);
        s.Stroke(Path().M(x, y).L(x - 34, y + 14).str(), Darker(p.a, 0.2f), 2.5f, 0.6f);
    }
    s.Shape(Path().M(290, 520).Q(240, 560, 150, 700).Q(270, 640, 290, 520).Z().str(), p.b, p.soft);
    s.Stroke(Path().M(290, 522).Q(230, 610, 160, 690).str(), Darker(p.b, 0.25f), 2.5f, 0.7f);
}

// A round-pointed star each side with a smaller star inside.
void StarWing(Svg& s, const WingPaint& p) {
    std::vector<Pt> star;
    for (int i = 0; i < 10; ++i) {
        const float a = (-90 + 36.0f * float(i) - 15) * float(M_PI) / 180.0f;
        const float r = i % 2 ? 70.0f : 150.0f;
        star.push_back({160 + r * std::cos(a), 470 + r * std::sin(a)});
    }
    s.Shape(Path::Blob(star, 0.35f), p.a, p.soft);
    s.Shape(Path::Star(160, 470, 60, 26, 5, -105), p.b, Flat());
}

constexpr std::array<void (*)(Svg&, const WingPaint&), 8> kDesigns = {Butterfly, Fairy,     Angel, Bat,
                                                                      Dragonfly, HeartWing, Leaf,  StarWing};

}  // namespace

void DrawWings(Svg& s, int n) {
    Style soft;
    soft.opacity = 0.92f;
    const WingPaint p = {Lighter(Palette(n * 3), 0.25f), Lighter(Palette(n * 3 + 5), 0.35f), soft};
    Both(s, [&] { kDesigns[size_t((n - 1) % kDesigns.size())](s, p); });
}

}  // namespace Art
