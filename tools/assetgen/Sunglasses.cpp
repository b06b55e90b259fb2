#include <array>
#include <cmath>

#include "ItemParts.h"

// Sunglasses (placed): one lens over each eye at (250, 246), mirrored, on a bridge and arms.
namespace Art {

namespace {

struct GlassesPaint {
    Color frame, lens;
};

Style Rim(const GlassesPaint& p) { return OutlineColor(p.frame); }

void Round(Svg& s, const GlassesPaint& p) { s.Circle(250, 246, 32, p.lens, Rim(p)); }
void HeartLens(Svg& s, const GlassesPaint& p) { s.Shape(Path::Heart(250, 250, 80), p.lens, Rim(p)); }
void StarLens(Svg& s, const GlassesPaint& p) { s.Shape(Path::Star(250, 250, 40, 19, 5), p.lens, Rim(p)); }
void Square(Svg& s, const GlassesPaint& p) { s.Shape(Path::RoundRect(214, 222, 72, 46, 10), p.lens, Rim(p)); }
// Upswept outer corners.
void CatEye(Svg& s, const GlassesPaint& p) {
    s.Shape(Path::Blob({{196, 216}, {246, 230}, {282, 234}, {278, 258}, {250, 270}, {220, 262}, {206, 240}}, 0.6f), p.lens, Rim(p));
}
// Teardrop lenses, deeper at the outside.
void Aviator(Svg& s, const GlassesPaint& p) {
    s.Shape(Path::Blob({{218, 228}, {282, 228}, {280, 252}, {252, 278}, {222, 272}, {212, 250}}, 0.7f), p.lens, Rim(p));
    s.Stroke(Path().M(222, 226).L(278, 226).str(), p.frame, 5);
}
void FlowerLens(Svg& s, const GlassesPaint& p) {
    for (int i = 0; i < 6; ++i) {
        const float a = float(i) * float(M_PI) / 3.0f;
        s.Circle(250 + 20 * std::cos(a), 246 + 20 * std::sin(a), 16, p.frame);
    }
    s.Circle(250, 246, 22, p.lens, Rim(p));
}
// One curved visor across both eyes (drawn half per side).
void Visor(Svg& s, const GlassesPaint& p) {
    s.Shape(Path().M(300, 228).L(206, 222).Q(194, 244, 214, 266).Q(260, 280, 294, 262).L(300, 252).Z().str(), p.lens, Flat());
    s.Stroke(Path().M(300, 228).L(206, 222).Q(194, 244, 214, 266).Q(260, 280, 294, 262).L(300, 252).str(), p.frame, 4);
    s.Stroke(Path().M(222, 236).L(256, 236).str(), Rgb(0xffffff), 4, 0.6f);
}

constexpr std::array<void (*)(Svg&, const GlassesPaint&), 8> kDesigns = {Round, HeartLens, StarLens, Square,
                                                                         CatEye, Aviator, FlowerLens, Visor};

}  // namespace

void DrawSunglasses(Svg& s, int n) {
    const GlassesPaint p = {Palette(n * 3 + 4), Mix(Palette(n * 3), Rgb(0x3a3050), 0.45f)};
    const size_t design = size_t((n - 1) % kDesigns.size());
    if (kDesigns[design] != Visor) s.Stroke(Path().M(278, 240).Q(300, 228, 322, 240).str(), Darker(p.frame, 0.2f), 6);
    Both(s, [&] {
        s.Stroke(Path().M(222, 236).L(192, 230).str(), Darker(p.frame, 0.2f), 6);
        kDesigns[design](s, p);
    });
    Both(s, [&] { s.Circle(238, 236, 6, Rgb(0xffffff), Flat()); });
}

}  // namespace Art
