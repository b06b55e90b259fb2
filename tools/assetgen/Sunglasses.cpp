#include <array>
#include <cmath>

#include "ItemParts.h"

using namespace TuvoCore;

// Sunglasses (placed): one lens over each eye at (250, 246), mirrored, on a bridge and arms.
namespace Art {

namespace {

struct GlassesPaint {
    Color frame, lens;
};

// A tinted lens the eyes show through (a child sees her eye colour under them), in its rim.
constexpr float kLensOpacity = 0.5f;
void Lens(Svg& s, const GlassesPaint& p, const std::string& d) {
    Style tint = NoOutline();
    tint.opacity = kLensOpacity;
    s.Shape(d, p.lens, tint);
    s.Stroke(d, p.frame, s.outline);
}

void Round(Svg& s, const GlassesPaint& p) { Lens(s, p, Path::Ellipse(250, 243, 34, 34)); }
void HeartLens(Svg& s, const GlassesPaint& p) { Lens(s, p, Path::Heart(250, 248, 88)); }
void StarLens(Svg& s, const GlassesPaint& p) { Lens(s, p, Path::Star(250, 250, 40, 19, 5)); }
void Square(Svg& s, const GlassesPaint& p) { Lens(s, p, Path::RoundRect(212, 210, 76, 58, 12)); }
// Upswept outer corners.
void CatEye(Svg& s, const GlassesPaint& p) {
    Lens(s, p,
         Path::Blob({{196, 206}, {240, 214}, {280, 218}, {284, 240}, {270, 262}, {236, 268}, {212, 256}, {204, 232}},
                    0.6f));
}
// Teardrop lenses, deeper at the outside.
void Aviator(Svg& s, const GlassesPaint& p) {
    Lens(s, p, Path::Blob({{216, 214}, {284, 214}, {282, 244}, {254, 278}, {222, 272}, {210, 244}}, 0.7f));
    s.Stroke(Path().M(222, 212).L(278, 212).str(), p.frame, 5);
}
void FlowerLens(Svg& s, const GlassesPaint& p) {
    for (int i = 0; i < 6; ++i) {
        const float a = float(i) * float(M_PI) / 3.0f;
        s.Circle(250 + 24 * std::cos(a), 244 + 24 * std::sin(a), 16, p.frame);
    }
    Lens(s, p, Path::Ellipse(250, 244, 24, 24));
}
// One curved visor across both eyes (drawn half per side).
void Visor(Svg& s, const GlassesPaint& p) {
    const std::string edge =
        Path().M(300, 212).L(204, 206).Q(190, 240, 214, 266).Q(260, 282, 294, 264).L(300, 254).str();
    Style tint = Flat();
    tint.opacity = kLensOpacity;
    s.Shape(edge + "Z", p.lens, tint);
    s.Stroke(edge, p.frame, 4);
    s.Stroke(Path().M(222, 236).L(256, 236).str(), Rgb(0xffffff), 4, 0.6f);
}

constexpr std::array<void (*)(Svg&, const GlassesPaint&), 8> kDesigns = {Round,  HeartLens, StarLens,   Square,
                                                                         CatEye, Aviator,   FlowerLens, Visor};

}  // namespace

void DrawSunglasses(Svg& s, int n) {
    const GlassesPaint p = {Palette(n * 3 + 4), Mix(Palette(n * 3), Rgb(0x3a3050), 0.45f)};
    // n counts from 1 and the designs repeat every eight: 1 and 9 are Round, 8 is Visor.
    const size_t design = size_t((n - 1) % kDesigns.size());
    // Drawn before the lenses so that they paint over its ends. The visor needs none, as its
    // halves meet at x = 300.
    if (kDesigns[design] != Visor) s.Stroke(Path().M(278, 240).Q(300, 228, 322, 240).str(), Darker(p.frame, 0.2f), 6);
    Both(s, [&] {
        s.Stroke(Path().M(222, 236).L(192, 230).str(), Darker(p.frame, 0.2f), 6);
        kDesigns[design](s, p);
    });
    Both(s, [&] { s.Circle(238, 230, 6, Rgb(0xffffff), Flat()); });
}

}  // namespace Art
