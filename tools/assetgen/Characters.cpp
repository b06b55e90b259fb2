#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "Groups.h"
#include "Items.h"
#include "Looks.h"

using namespace TuvoCore;

namespace Art {

using namespace ArtCatalog;

std::string MouthPath(bool big, float dy) {
    Path p;
    if (big) {
        p.M(265, 309 + dy)
            .C(280, 306 + dy, 292, 310 + dy, 300, 315 + dy)
            .C(308, 310 + dy, 320, 306 + dy, 335, 309 + dy);
        p.C(326, 340 + dy, 274, 340 + dy, 265, 309 + dy).Z();
    } else {
        // A smile: corners up, a soft dip in the middle of the upper lip.
        p.M(273, 310 + dy)
            .C(286, 314 + dy, 294, 317 + dy, 300, 318 + dy)
            .C(306, 317 + dy, 314, 314 + dy, 327, 310 + dy);
        p.C(320, 335 + dy, 280, 335 + dy, 273, 310 + dy).Z();
    }
    return p.str();
}

void DrawHand(Svg& s, const Girl& g, bool forearm) {
    if (forearm) s.Shape(Path::Blob({{184, 512}, {213, 516}, {196, 626}, {164, 624}}, 0.6f), g.skin);
    s.Shape(Path::Blob({{162, 624}, {190, 622}, {197, 642}, {190, 668}, {172, 677}, {157, 665}, {153, 642}}), g.skin);
    s.Stroke(Path().M(181, 652).Q(186, 660, 182, 668).str(), Darker(g.skin, 0.4f), 2.5f);
}

void DrawBody(Svg& s, int girl) {
    const Girl& g = GirlLook(girl);
    const Color skin = g.skin;
    // Legs and shoes.
    BothSides(s, [&] {
        s.Shape(Path::Blob({{246, 640}, {286, 640}, {283, 800}, {277, 938}, {251, 938}, {245, 800}}, 0.7f), skin);
        s.Shape(Path::Blob({{232, 950}, {250, 932}, {282, 934}, {290, 952}, {280, 964}, {238, 964}}, 0.8f), g.shoes);
    });
    // Arms (upper arm to hand, one piece).
    BothSides(s, [&] {
        s.Shape(Path::Blob({{214, 394}, {240, 412}, {213, 520}, {195, 628}, {163, 626}, {183, 516}, {198, 410}}, 0.7f),
                skin);
        DrawHand(s, g, false);
    });
    // Plain vest and shorts under everything.
    // Kept inside every bottom's outline (hips and hem), so no bottom shows them.
    s.Shape(Path::Blob({{234, 600}, {366, 600}, {374, 676}, {307, 682}, {300, 658}, {293, 682}, {226, 676}}, 0.45f),
            Mix(g.base, Rgb(0x9ab0d0), 0.25f));
    s.Shape(Path::RoundRect(282, 345, 36, 60, 14), skin);
    s.Shape(Path::Blob({{232, 400},
                        {270, 392},
                        {300, 414},
                        {330, 392},
                        {368, 400},
                        {366, 470},
                        {358, 560},
                        {364, 612},
                        {236, 612},
                        {242, 560},
                        {234, 470}},
                       0.55f),
            g.base);
    DrawHead(s, girl);
    DrawFace(s, girl);
}

namespace {

// Clears every pixel outside the circle of `radius` pixels around the surface's middle, with a
// one-pixel soft edge (the rasteriser knows no clip paths). Surfaces from Render are 32-bit.
void ClipToCircle(SDL_Surface* s, float radius) {
    if (SDL_MUSTLOCK(s)) SDL_LockSurface(s);
    const float cx = float(s->w) / 2.0f, cy = float(s->h) / 2.0f;
    for (int y = 0; y < s->h; ++y) {
        auto* row = reinterpret_cast<Uint32*>(static_cast<Uint8*>(s->pixels) + y * s->pitch);
        for (int x = 0; x < s->w; ++x) {
            const float d = std::hypot(float(x) + 0.5f - cx, float(y) + 0.5f - cy);
            const float keep = std::clamp(radius - d + 0.5f, 0.0f, 1.0f);
            if (keep >= 1.0f) continue;
            Uint8 r, g, b, a;
            SDL_GetRGBA(row[x], s->format, &r, &g, &b, &a);
            row[x] = SDL_MapRGBA(s->format, r, g, b, Uint8(float(a) * keep));
        }
    }
    if (SDL_MUSTLOCK(s)) SDL_UnlockSurface(s);
}

// Her eye (DrawEyeBase) with its outline, and the lid over it: the lid's lower edge runs just
// outside the eye's outline, so no colour lies on the white; its upper edge stays under every
// girl's brow and sweeps out a little at the outer corner.
constexpr float kEyeCx = 252, kEyeCy = 240, kEyeRx = 28.5f, kEyeRy = 32.5f;

// The upper half of an ellipse round the eye's middle, from the outer corner to the inner.
std::vector<Pt> EyeLidArc(float rx, float ry) {
    std::vector<Pt> pts;
    constexpr int kSteps = 32;
    for (int i = 0; i <= kSteps; ++i) {
        const float a = 3.14159265f * (1.0f + float(i) / kSteps);
        pts.push_back({kEyeCx + rx * std::cos(a), kEyeCy + ry * std::sin(a)});
    }
    return pts;
}

std::string EyeLidPath() {
    std::vector<Pt> upper = EyeLidArc(kEyeRx + 6, kEyeRy + 11);
    upper.front() = {kEyeCx - kEyeRx - 9, kEyeCy - 8};  // the outer corner's sweep
    const std::vector<Pt> lower = EyeLidArc(kEyeRx + 1, kEyeRy + 1);
    Path p;
    p.M(lower.front().x, lower.front().y);
    for (const Pt& q : upper) p.L(q.x, q.y);
    for (auto it = lower.rbegin(); it != lower.rend(); ++it) p.L(it->x, it->y);
    return p.Z().str();
}

void DrawLashes(Svg& s, Color c, float width, float flick) {
    BothSides(s, [&] {
        s.Stroke(Path().M(224, 238).Q(226, 207, 252, 207).Q(277, 207, 281, 232).str(), c, width);
        s.Stroke(Path().M(226, 226).L(226 - 11 * flick, 216 - 9 * flick).str(), c, width * 0.8f);
        s.Stroke(Path().M(231, 216).L(224 - 8 * flick, 204 - 10 * flick).str(), c, width * 0.8f);
        s.Stroke(Path().M(240, 210).L(236 - 4 * flick, 197 - 10 * flick).str(), c, width * 0.8f);
    });
}

// Her closed lids for a blink, over every eye layer: skin over the eye, the lash line curved
// down along its lower edge.
void ClosedEyes(Output& out, int girl) {
    const Girl& g = GirlLook(girl);
    Svg s = SlotCanvas(Slot::kEyes);
    const Color lash = Darker(HairColor(kCharacters[size_t(girl - 1)].defaultHair), 0.5f);
    BothSides(s, [&] {
        s.Ellipse(252, 240, 31, 35, g.skin, OutlineColor(Darker(g.skin, 0.25f)));
        s.Stroke(Path().M(223, 244).Q(252, 266, 282, 244).str(), lash, 5);
        s.Stroke(Path().M(228, 251).L(221, 259).M(238, 257).L(234, 266).str(), lash, 3.5f);
    });
    out.Sprite(Format(kCharacterBlinkPath, girl), s, kPpuFace);
}

void Eyelashes(Output& out, int girl) {
    Svg s = SlotCanvas(Slot::kEyes);
    const Color c = Darker(HairColor(kCharacters[size_t(girl - 1)].defaultHair), 0.5f);
    DrawLashes(s, c, 4.5f, 0.8f + 0.08f * float(girl % 3));
    out.Sprite(std::string("Gameplay/Characters/eye_lashes_") + std::to_string(girl), s, kPpuFace);
}

void FaceLayers(Output& out) {
    auto name = [](const char* fmt, int n) {
        std::string s = fmt;
        return s.replace(s.find("{0}"), 3, std::to_string(n));
    };
    // As many colours of each as its category has items.
    for (int n = 1; n <= ItemCountOf(kMascaraPath); ++n) {  // mascara: fuller lashes in the colour
        Svg s = SlotCanvas(Slot::kEyes);
        DrawLashes(s, MakeupColor(0, n), 7.0f, 1.25f);
        out.Sprite(name(kMascaraPath, n), s, kPpuFace);
    }
    for (int n = 1; n <= ItemCountOf(kLipstickSmallPath); ++n) {
        for (bool big : {false, true}) {  // lipstick
            Svg s = SlotCanvas(big ? Slot::kLipsBig : Slot::kLipsSmall);
            const Color c = MakeupColor(1, n);
            s.Shape(MouthPath(big, 0), c, NoOutline());
            s.Ellipse(big ? 290 : 292, big ? 324 : 323, big ? 11 : 8, 3.5f, Rgb(0xffffff), Flat());
            out.Sprite(name(big ? kLipstickBigPath : kLipstickSmallPath, n), s, kPpuFace);
        }
    }
    for (int n = 1; n <= ItemCountOf(kBlushPath); ++n) {  // blush: soft round glow on both cheeks
        Svg s = SlotCanvas(Slot::kCheeks);
        const std::string g = s.RadialGradient(MakeupColor(2, n), 0.85f, MakeupColor(2, n), 0.0f);
        BothSides(s, [&] { s.GradientFill(Path::Ellipse(228, 290, 34, 22), g); });
        out.Sprite(name(kBlushPath, n), s, kPpuFace);
    }
    for (int n = 1; n <= ItemCountOf(kEyeShadowPath); ++n) {  // eye shadow: on each upper lid, lash line to brow
        Svg s = SlotCanvas(Slot::kEyes);
        const Color c = MakeupColor(3, n);
        const std::string g = s.LinearGradient(Lighter(c, 0.1f), 0.8f, c, 1.0f);
        BothSides(s, [&] {
            s.GradientFill(EyeLidPath(), g);
            // A pale shimmer along the lash line: the colour reads on dark skin as on fair.
            s.Stroke(Path::Smooth(EyeLidArc(kEyeRx + 4.5f, kEyeRy + 5.5f)), Lighter(c, 0.6f), 2.5f, 0.9f);
        });
        out.Sprite(name(kEyeShadowPath, n), s, kPpuFace);
    }
    for (int n = 1; n <= kEyeColorCount; ++n) {
        Svg s = SlotCanvas(Slot::kEyes);
        const Color c = EyeColor(n);
        BothSides(s, [&] {
            s.Circle(254, 246, 19, c);
            s.Circle(254, 247, 9, Darker(c, 0.8f), Flat());
            s.Circle(261, 238, 6, Rgb(0xffffff), Flat());
            s.Circle(248, 254, 3, Rgb(0xffffff), Flat());
        });
        out.Sprite(name(kEyeColorPath, n), s, kPpuFace);
    }
}

}  // namespace

void GenerateCharacters(Output& out, const Context&) {
    for (int girl = 1; girl <= kCharacterCount; ++girl) {
        const std::string stem = "Gameplay/Characters/girl" + std::to_string(girl);
        Svg body = BodyCanvas();
        DrawBody(body, girl);
        out.Sprite(stem, body, kPpuBody);
        for (bool forearm : {false, true}) {
            Svg s = SlotCanvas(Slot::kHands);
            BothSides(s, [&] { DrawHand(s, GirlLook(girl), forearm); });
            out.Sprite(stem + (forearm ? "_hand2" : "_hand"), s, kPpuBody);
        }
        Eyelashes(out, girl);
        ClosedEyes(out, girl);
        // Portrait for the selection screen: head and hair on a round tile.
        // A wider view than the tile's pixels (400 units in 340 px), so buns and ponytails fit.
        Svg p(100, 10, 400, 400);
        p.Circle(300, 210, 196, Lighter(Palette(girl * 2), 0.55f));
        DrawBody(p, girl);
        DrawHair(p, girl, HairColor(kCharacters[size_t(girl - 1)].defaultHair));
        DrawLashes(p, Darker(HairColor(kCharacters[size_t(girl - 1)].defaultHair), 0.5f), 4.5f, 0.9f);
        // The round frame over everything, and nothing outside it: hair never ends at a square edge.
        p.Stroke(Path::Ellipse(300, 210, 192, 192), Lighter(Palette(girl * 2), 0.2f), 10);
        SDL_Surface* portrait = Render(p, 85);
        ClipToCircle(portrait, 168.0f);
        out.SpriteSurface("UI/Select/portrait_" + std::to_string(girl), portrait, 100);
    }
    FaceLayers(out);
}

}  // namespace Art
