#include "Items.h"

#include <algorithm>
#include <cmath>

#include "Looks.h"

namespace Art {

using namespace ArtCatalog;

std::string Format(const char* fmt, int n) {
    std::string s = fmt;
    auto at = s.find("{0}");
    if (at != std::string::npos) s.replace(at, 3, std::to_string(n));
    return s;
}

namespace {

template <typename F>
void Both(Svg& s, F f) {
    f();
    s.MirrorX(kCx);
    f();
    s.Pop();
}

bool Inside(const std::vector<Pt>& poly, float x, float y) {
    bool in = false;
    for (size_t i = 0, j = poly.size() - 1; i < poly.size(); j = i++) {
        if ((poly[i].y > y) != (poly[j].y > y) &&
            x < (poly[j].x - poly[i].x) * (y - poly[i].y) / (poly[j].y - poly[i].y) + poly[i].x)
            in = !in;
    }
    return in;
}

// Pattern 0 plain, 1 dots, 2 stripes, 3 stars, 4 hearts: kept inside the polygon by testing points.
void Pattern(Svg& s, const std::vector<Pt>& poly, int kind, Color c, float step) {
    if (kind == 0) return;
    float minX = 1e9f, maxX = -1e9f, minY = 1e9f, maxY = -1e9f;
    for (auto p : poly) minX = std::min(minX, p.x), maxX = std::max(maxX, p.x), minY = std::min(minY, p.y), maxY = std::max(maxY, p.y);
    const float m = step * 0.35f;
    auto ok = [&](float x, float y) {
        return Inside(poly, x, y) && Inside(poly, x - m, y) && Inside(poly, x + m, y) && Inside(poly, x, y - m) &&
               Inside(poly, x, y + m);
    };
    if (kind == 2) {
        for (float y = minY + step * 0.7f; y < maxY; y += step) {
            float x = minX;
            while (x < maxX) {
                while (x < maxX && !ok(x, y)) x += 2;
                float x1 = x;
                while (x < maxX && ok(x, y)) x += 2;
                if (x - x1 > 6) s.Stroke(Path().M(x1 + 2, y).L(x - 2, y).str(), c, step * 0.32f);
            }
        }
        return;
    }
    int row = 0;
    for (float y = minY + step * 0.5f; y < maxY; y += step, ++row) {
        for (float x = minX + (row % 2 ? step * 0.5f : 0.0f); x < maxX; x += step) {
            if (!ok(x, y)) continue;
            if (kind == 1) s.Circle(x, y, step * 0.18f, c, Flat());
            if (kind == 3) s.Shape(Path::Star(x, y, step * 0.26f, step * 0.11f, 5), c, Flat());
            if (kind == 4) s.Shape(Path::Heart(x, y, step * 0.42f), c, Flat());
        }
    }
}

// ---- tops ------------------------------------------------------------------------------------
const std::vector<Pt> kTorso = {{224, 396}, {266, 386}, {300, 410}, {334, 386}, {376, 396}, {374, 470},
                                {366, 560}, {374, 624}, {226, 624}, {234, 560}, {226, 470}};

void DrawTop(Svg& s, int n) {
    const bool longSleeve = n >= kFirstLongSleeveTop && n <= kLastLongSleeveTop;
    const Color c = Palette(n * 5 + 1);
    const Color trim = Lighter(Palette(n * 5 + 4), 0.3f);
    const int pattern = n % 5;
    const bool sleeveless = n == 2 || n == 16;
    if (longSleeve) {
        Both(s, [&] {
            const std::vector<Pt> sleeve = {{214, 390}, {246, 408}, {222, 520}, {203, 624}, {156, 622}, {175, 514}, {192, 410}};
            s.Shape(Path::Blob(sleeve, 0.6f), c);
            Pattern(s, sleeve, pattern, Lighter(c, 0.55f), 22);
            s.Shape(Path::RoundRect(154, 606, 52, 20, 9), trim);
        });
    } else if (!sleeveless) {
        Both(s, [&] {
            const std::vector<Pt> sleeve = {{226, 394}, {196, 408}, {180, 468}, {222, 482}, {240, 440}};
            s.Shape(Path::Blob(sleeve, 0.6f), n == 3 ? trim : c);
        });
    }
    // Longer tops flare into a tunic.
    std::vector<Pt> body = kTorso;
    if (n % 4 == 3) {
        body[7] = {388, 660};
        body[8] = {212, 660};
    }
    s.Shape(Path::Blob(body, 0.45f), c);
    Pattern(s, body, pattern, Lighter(c, 0.55f), 26);
    switch (n % 4) {
        case 0:  // round collar
            Both(s, [&] { s.Shape(Path::Blob({{266, 388}, {300, 410}, {296, 428}, {262, 414}, {248, 396}}, 0.7f), trim); });
            break;
        case 1:  // buttons
            for (float y : {440.0f, 480.0f, 520.0f, 560.0f}) s.Circle(300, y, 7, trim);
            break;
        case 2:  // bow at the neck
            s.Shape(Path::Blob({{300, 420}, {272, 404}, {270, 436}}, 0.4f), trim);
            s.Shape(Path::Blob({{300, 420}, {328, 404}, {330, 436}}, 0.4f), trim);
            s.Circle(300, 420, 8, trim);
            break;
        default:  // pocket with a heart
            s.Shape(Path::RoundRect(316, 470, 36, 34, 8), trim);
            s.Shape(Path::Heart(334, 487, 18), Palette(n), Flat());
            break;
    }
    s.Stroke(Path().M(230, 618).L(370, 618).str(), Darker(c, 0.25f), 3, 0.6f);
}

// ---- bottoms ---------------------------------------------------------------------------------
void DrawBottom(Svg& s, int n) {
    const Color c = Palette(n * 7 + 3);
    const Color trim = Lighter(Palette(n * 7 + 6), 0.35f);
    const int pattern = (n + 2) % 5;
    const int kind = n % 6;
    std::vector<Pt> shape;
    const float hem = 700.0f + float((n * 37) % 4) * 40.0f;
    if (kind == 4) {  // trousers
        // Wide at the hips, so nothing of the shorts underneath shows beside them.
        shape = {{230, 556}, {370, 556}, {390, 690}, {354, 930}, {306, 930}, {300, 704}, {294, 930}, {246, 930}, {210, 690}};
        s.Shape(Path::Blob(shape, 0.25f), c);
    } else if (kind == 5) {  // tutu: layered scallops
        for (int layer = 0; layer < 3; ++layer) {
            std::vector<Pt> t = {{236, 560}, {364, 560}};
            // The lowest layer reaches below the shorts underneath.
            const float y = 706 - layer * 34.0f, w = 150 - layer * 18.0f;
            for (int i = 0; i <= 8; ++i) t.push_back({kCx + w - i * (2 * w / 8), y + ((i % 2) ? 14.0f : 0.0f)});
            s.Shape(Path::Blob(t, 0.5f), layer % 2 ? trim : c);
            if (layer == 0) shape = t;
        }
    } else {
        const float w = kind == 1 ? 150.0f : kind == 2 ? 110.0f : 128.0f;
        shape = {{236, 556}, {364, 556}, {kCx + w, hem}, {kCx + w * 0.5f, hem + 10}, {kCx, hem + 12},
                 {kCx - w * 0.5f, hem + 10}, {kCx - w, hem}};
        s.Shape(Path::Blob(shape, 0.35f), c);
        if (kind == 3)  // pleats
            for (float x = -0.7f; x <= 0.71f; x += 0.35f)
                s.Stroke(Path().M(kCx + x * 60, 580).L(kCx + x * w * 0.95f, hem).str(), Darker(c, 0.25f), 3, 0.7f);
        if (kind == 0)  // ruffle
            for (int i = 0; i < 7; ++i)
                s.Circle(kCx - w * 0.85f + i * (w * 1.7f / 6), hem + 4, 12, trim);
    }
    Pattern(s, shape, kind == 3 ? 0 : pattern, Lighter(c, 0.55f), 28);
    s.Shape(Path::RoundRect(234, 552, 132, 22, 10), trim);  // waistband
}

// ---- waist -----------------------------------------------------------------------------------
void DrawWaist(Svg& s, int n) {
    const Color c = Palette(n * 3 + 2), d = Palette(n * 3 + 7);
    s.Shape(Path::Blob({{232, 556}, {300, 564}, {368, 556}, {370, 580}, {300, 588}, {230, 580}}, 0.5f), c);
    switch (n % 4) {
        case 0: s.Shape(Path::Heart(300, 574, 34), d); break;
        case 1: s.Shape(Path::Star(300, 574, 22, 10, 5), d); break;
        case 2:  // bow
            s.Shape(Path::Blob({{300, 574}, {262, 552}, {262, 596}}, 0.4f), d);
            s.Shape(Path::Blob({{300, 574}, {338, 552}, {338, 596}}, 0.4f), d);
            s.Circle(300, 574, 9, Lighter(d, 0.3f));
            break;
        default:  // buckle
            s.Shape(Path::RoundRect(282, 560, 36, 28, 6), Rgb(0xf6c945));
            s.Shape(Path::RoundRect(290, 566, 20, 16, 4), c, Flat());
            break;
    }
    if (n > 4)
        for (float x : {250.0f, 350.0f}) s.Circle(x, 572, 6, Lighter(d, 0.4f), Flat());
}

// ---- necklaces -------------------------------------------------------------------------------
void DrawNecklace(Svg& s, int n) {
    const Color chain = n % 2 ? Rgb(0xf2c14e) : Rgb(0xd8dde6);
    const Color gem = Palette(n * 5);
    if (n % 4 == 2) {  // beads
        for (int i = 0; i <= 10; ++i) {
            float t = float(i) / 10.0f, a = float(M_PI) * t;
            s.Circle(300 - 44 * std::cos(a), 396 + 38 * std::sin(a), 6.5f, i % 2 ? gem : Lighter(gem, 0.6f));
        }
        return;
    }
    s.Stroke(Path().M(256, 392).Q(300, 462, 344, 392).str(), Darker(chain, 0.3f), 5);
    s.Stroke(Path().M(256, 392).Q(300, 462, 344, 392).str(), chain, 3);
    switch (n % 4) {
        case 0: s.Shape(Path::Heart(300, 440, 34), gem); break;
        case 1: s.Shape(Path::Star(300, 442, 20, 9, 5), gem); break;
        default:
            s.Shape(Path::Poly({{300, 424}, {316, 440}, {300, 462}, {284, 440}}), gem);
            break;
    }
    if (n > 4) s.Circle(300, 430, 5, Rgb(0xffffff), Flat());
}

// ---- earrings --------------------------------------------------------------------------------
void DrawEarrings(Svg& s, int n) {
    const Color c = Palette(n * 4 + 1), metal = n % 2 ? Rgb(0xf2c14e) : Rgb(0xd8dde6);
    Both(s, [&] {
        const float x = 172, y = 270;
        switch (n % 4) {
            case 0:  // hoop with a bead
                s.Stroke(Path::Ellipse(x, y + 16, 14, 16), Darker(metal, 0.3f), 6.5f);
                s.Stroke(Path::Ellipse(x, y + 16, 14, 16), metal, 4);
                s.Circle(x, y + 32, 6, c);
                break;
            case 1:
                s.Circle(x, y, 5, metal);
                s.Shape(Path::Heart(x, y + 24, 26), c);
                break;
            case 2:
                s.Circle(x, y, 5, metal);
                s.Shape(Path::Star(x, y + 24, 15, 7, 5), c);
                break;
            default:
                s.Stroke(Path().M(x, y).L(x, y + 20).str(), metal, 3);
                s.Ellipse(x, y + 32, 9, 13, c);
                break;
        }
        if (n > 4) s.Circle(x, y - 2, 4, Lighter(c, 0.5f), Flat());
    });
}

// ---- wings -----------------------------------------------------------------------------------
void DrawWings(Svg& s, int n) {
    const Color a = Lighter(Palette(n * 3), 0.25f), b = Lighter(Palette(n * 3 + 5), 0.35f);
    const Style soft = [] { Style st; st.opacity = 0.92f; return st; }();
    Both(s, [&] {
        switch (n % 4) {
            case 0:  // butterfly
                s.Shape(Path::Blob({{290, 470}, {210, 340}, {90, 320}, {40, 420}, {120, 520}, {280, 500}}), a, soft);
                s.Shape(Path::Blob({{290, 510}, {150, 560}, {110, 680}, {200, 720}, {285, 560}}), b, soft);
                s.Circle(120, 410, 26, Lighter(b, 0.3f), Flat());
                break;
            case 1:  // fairy: long and thin
                s.Shape(Path::Blob({{292, 480}, {200, 360}, {60, 320}, {110, 420}, {280, 510}}, 0.8f), a, soft);
                s.Shape(Path::Blob({{292, 510}, {180, 600}, {140, 720}, {220, 660}, {288, 540}}, 0.8f), b, soft);
                break;
            case 2: {  // feathers
                for (int i = 0; i < 5; ++i) {
                    float y = 360 + i * 55.0f, len = 230 - i * 30.0f;
                    s.Shape(Path::Blob({{290, y + 20}, {290 - len * 0.5f, y - 10}, {290 - len, y + 20}, {290 - len * 0.6f, y + 50}}, 0.8f),
                            i % 2 ? a : Lighter(a, 0.4f), soft);
                }
                break;
            }
            default:  // heart wings
                s.Shape(Path::Heart(170, 470, 260), a, soft);
                s.Shape(Path::Heart(170, 470, 150), b, Flat());
                break;
        }
    });
    if (n > 4)
        for (auto [x, y] : {std::pair{130.0f, 400.0f}, {470.0f, 400.0f}, {170.0f, 620.0f}, {430.0f, 620.0f}})
            s.Shape(Path::Star(x, y, 14, 6, 5), Rgb(0xfff4b0), Flat());
}

// ---- hats (placed) ---------------------------------------------------------------------------
void DrawHat(Svg& s, int n) {
    const Color c = Palette(n * 5 + 2), d = Palette(n * 5 + 8);
    switch (n % 4) {
        case 0:  // sun hat with a ribbon
            s.Ellipse(300, 150, 148, 36, c);
            s.Shape(Path().M(210, 152).C(210, 40, 390, 40, 390, 152).Z().str(), c);
            s.Shape(Path::RoundRect(212, 120, 176, 24, 10), d);
            s.Circle(366, 130, 16, Lighter(d, 0.3f));
            break;
        case 1:  // crown
            s.Shape(Path::Poly({{222, 170}, {226, 70}, {262, 118}, {300, 50}, {338, 118}, {374, 70}, {378, 170}}), Rgb(0xf6c945));
            for (float x : {252.0f, 300.0f, 348.0f}) s.Circle(x, 146, 10, c);
            break;
        case 2:  // beanie with pompom
            s.Shape(Path().M(190, 170).C(190, 50, 410, 50, 410, 170).Z().str(), c);
            s.Shape(Path::RoundRect(184, 150, 232, 36, 16), d);
            s.Circle(300, 48, 26, Lighter(d, 0.4f));
            break;
        default:  // party hat
            s.Shape(Path::Poly({{240, 176}, {300, 20}, {360, 176}}), c);
            s.Shape(Path::RoundRect(232, 164, 136, 20, 9), d);
            s.Circle(300, 24, 16, d);
            break;
    }
    if (n > 4) s.Shape(Path::Star(300, 120, 16, 7, 5), Rgb(0xffffff), Flat());
}

// ---- sunglasses (placed) ---------------------------------------------------------------------
void DrawSunglasses(Svg& s, int n) {
    const Color frame = Palette(n * 3 + 4), lens = Mix(Palette(n * 3), Rgb(0x3a3050), 0.45f);
    s.Stroke(Path().M(278, 240).Q(300, 228, 322, 240).str(), Darker(frame, 0.2f), 6);
    Both(s, [&] {
        s.Stroke(Path().M(222, 236).L(192, 230).str(), Darker(frame, 0.2f), 6);
        switch (n % 4) {
            case 0: s.Circle(250, 246, 30, lens, OutlineColor(frame)); break;
            case 1: s.Shape(Path::Heart(250, 248, 70), lens, OutlineColor(frame)); break;
            case 2: s.Shape(Path::Star(250, 248, 36, 18, 5), lens, OutlineColor(frame)); break;
            default: s.Shape(Path::RoundRect(216, 222, 68, 48, 14), lens, OutlineColor(frame)); break;
        }
    });
    if (n > 4) Both(s, [&] { s.Circle(240, 236, 6, Rgb(0xffffff), Flat()); });
}

// ---- hair clips (placed) ---------------------------------------------------------------------
void DrawClip(Svg& s, int n) {
    const Color c = Palette(n * 7 + 5);
    switch (n % 4) {
        case 0:
            s.Shape(Path::Blob({{230, 140}, {198, 118}, {196, 162}}, 0.4f), c);
            s.Shape(Path::Blob({{230, 140}, {262, 118}, {264, 162}}, 0.4f), c);
            s.Circle(230, 140, 8, Lighter(c, 0.4f));
            break;
        case 1: s.Shape(Path::Star(230, 140, 26, 12, 5), c); break;
        case 2: s.Shape(Path::Heart(230, 142, 52), c); break;
        default:
            for (int i = 0; i < 5; ++i) {
                float a = float(i) * 2.0f * float(M_PI) / 5.0f;
                s.Circle(230 + 14 * std::cos(a), 140 + 14 * std::sin(a), 11, c);
            }
            s.Circle(230, 140, 8, Rgb(0xffe066));
            break;
    }
    if (n > 4) s.Circle(238, 132, 4, Rgb(0xffffff), Flat());
}

// ---- hair accessories (slot) -----------------------------------------------------------------
void DrawHairAccessory(Svg& s, int n) {
    const Color c = Palette(n * 5 + 3), d = Palette(n * 5 + 9);
    s.Stroke(Path().M(184, 160).C(200, 70, 400, 70, 416, 160).str(), Darker(c, 0.35f), 16);
    s.Stroke(Path().M(184, 160).C(200, 70, 400, 70, 416, 160).str(), c, 11);
    switch (n % 4) {
        case 0:  // bow
            s.Shape(Path::Blob({{340, 96}, {300, 70}, {304, 122}}, 0.4f), d);
            s.Shape(Path::Blob({{340, 96}, {380, 70}, {376, 122}}, 0.4f), d);
            s.Circle(340, 96, 10, Lighter(d, 0.3f));
            break;
        case 1:  // flowers
            for (float x : {230.0f, 300.0f, 370.0f}) {
                s.Circle(x, x == 300.0f ? 84 : 100, 16, d);
                s.Circle(x, x == 300.0f ? 84 : 100, 6, Rgb(0xffe066), Flat());
            }
            break;
        case 2:  // cat ears
            Both(s, [&] { s.Shape(Path::Poly({{212, 122}, {226, 56}, {262, 98}}), c); });
            Both(s, [&] { s.Shape(Path::Poly({{222, 110}, {229, 76}, {248, 98}}), Lighter(d, 0.4f), Flat()); });
            break;
        default:  // tiara
            s.Shape(Path::Poly({{262, 92}, {280, 60}, {300, 84}, {320, 60}, {338, 92}}), Rgb(0xd8dde6));
            s.Circle(300, 72, 9, d);
            break;
    }
}

}  // namespace

const std::vector<ItemKind>& WearableKinds() {
    static const std::vector<ItemKind> kinds = {
        {kTopsPath, Slot::kTop, kTopCount, DrawTop},
        {kBottomsPath, Slot::kBottom, 12, DrawBottom},
        {kWaistPath, Slot::kWaist, 8, DrawWaist},
        {kNecklacesPath, Slot::kNecklace, 8, DrawNecklace},
        {kEarringsPath, Slot::kEarrings, 8, DrawEarrings},
        {kWingsPath, Slot::kWings, 8, DrawWings},
        {kHatsPath, Slot::kHat, 8, DrawHat},
        {kSunglassesPath, Slot::kSunglasses, 8, DrawSunglasses},
        {kHairClipPath, Slot::kHairClip, 8, DrawClip},
        {kHairAccessoriesPath, Slot::kHairAccessory, kHairAccessoryItemCount, DrawHairAccessory},
    };
    return kinds;
}

}  // namespace Art
