#include <cmath>
#include <functional>
#include <string>

#include "Groups.h"
#include "Items.h"
#include "Looks.h"

namespace Art {

using namespace ArtCatalog;

namespace {

// Draws `draw` (body coordinates, inside `area`) scaled to fit a box of `box` units at (cx, cy).
void Fit(Svg& t, Placement area, float cx, float cy, float box, const std::function<void(Svg&)>& draw) {
    const float k = box / std::max(area.width, area.height);
    const float ax = kCx + area.x, ay = 500.0f - area.y;
    const float keep = t.outline;
    t.outline = keep / k;
    t.Push("translate(" + std::to_string(cx) + " " + std::to_string(cy) + ") scale(" + std::to_string(k) +
           ") translate(" + std::to_string(-ax) + " " + std::to_string(-ay) + ")");
    draw(t);
    t.Pop();
    t.outline = keep;
}

void Tile(Svg& t, Color c) { t.Shape(Path::RoundRect(6, 6, 148, 148, 30), Lighter(c, 0.82f), OutlineColor(Lighter(c, 0.35f))); }

void Mascara(Svg& t, Color c) {
    t.Shape(Path::RoundRect(64, 62, 32, 80, 12), c);
    t.Shape(Path::RoundRect(66, 22, 28, 44, 8), Rgb(0xd8dde6));
    t.Stroke(Path().M(72, 52).L(88, 52).str(), Lighter(c, 0.5f), 3);
}
void Lipstick(Svg& t, Color c) {
    t.Shape(Path().M(62, 66).L(62, 40).Q(62, 22, 86, 18).L(98, 18).L(98, 66).Z().str(), c);
    t.Shape(Path::RoundRect(56, 64, 48, 22, 5), Rgb(0xf2c14e));
    t.Shape(Path::RoundRect(52, 84, 56, 58, 10), Rgb(0xe0b0c8));
}
void Compact(Svg& t, Color c) {
    t.Circle(80, 84, 56, Rgb(0xf2c14e));
    t.Circle(80, 84, 44, c);
    t.Circle(66, 70, 10, Lighter(c, 0.5f), Flat());
}
void Shadow(Svg& t, Color c) {
    t.Shape(Path::RoundRect(26, 40, 108, 84, 18), Rgb(0x8c7aa8));
    t.Ellipse(80, 82, 38, 30, c);
    t.Ellipse(68, 72, 10, 7, Lighter(c, 0.5f), Flat());
}
void Lock(Svg& t, Color c) {
    t.Shape(Path::Blob({{70, 18}, {108, 30}, {100, 70}, {112, 110}, {86, 146}, {56, 132}, {74, 96}, {52, 56}}), c);
    t.Stroke(Path::Smooth({{80, 36}, {78, 70}, {90, 110}}), Darker(c, 0.3f), 3, 0.7f);
}
void Eye(Svg& t, Color c) {
    t.Ellipse(80, 80, 56, 40, Rgb(0xffffff), OutlineColor(Rgb(0x8c6a5a)));
    t.Circle(80, 84, 30, c);
    t.Circle(80, 85, 14, Darker(c, 0.8f), Flat());
    t.Circle(91, 72, 8, Rgb(0xffffff), Flat());
}

void ThumbContent(Svg& t, int category, int n) {
    switch (category) {
        case 0: Mascara(t, MakeupColor(0, n)); return;
        case 1: Lipstick(t, MakeupColor(1, n)); return;
        case 2: Compact(t, MakeupColor(2, n)); return;
        case 3: Shadow(t, MakeupColor(3, n)); return;
        case 4: Lock(t, HairColor(n)); return;
        case 10: Eye(t, EyeColor(n)); return;
        default: break;
    }
    // Wearables: the item itself, fitted into the tile (earrings: one of the pair, larger).
    static const std::pair<int, int> kinds[] = {{5, 6}, {6, 5}, {7, 0}, {8, 1}, {9, 4}, {11, 3}, {12, 7}, {13, 8}, {14, 2}, {99, 9}};
    for (auto [cat, kind] : kinds) {
        if (cat != category) continue;
        const ItemKind& k = WearableKinds()[size_t(kind)];
        Placement area = k.place;
        if (cat == 9) area = {-128, 190, 56, 90};
        Fit(t, area, 80, 80, cat == 13 ? 110 : 128, [&](Svg& s) { k.draw(s, n); });
    }
}

void Sponge(Svg& t, Color c) {
    t.Shape(Path::Blob({{30, 56}, {80, 40}, {132, 54}, {136, 110}, {84, 126}, {28, 112}}, 0.7f), c);
    for (auto [x, y] : {std::pair{54, 70}, {92, 62}, {112, 92}, {70, 100}, {46, 96}, {100, 110}})
        t.Circle(float(x), float(y), 5, Darker(c, 0.18f), Flat());
}

void Strips(Output& out) {
    for (int c = 0; c < kCategoryCount; ++c) {
        const CategoryInfo& cat = kCategories[size_t(c)];
        Atlas atlas(out, cat.thumbsAtlasPath);
        for (int n = 1; n <= cat.itemCount; ++n) {
            Svg t(0, 0, kThumbSize, kThumbSize);
            Tile(t, Palette(c * 2 + n));
            ThumbContent(t, c, n);
            atlas.Add(Format(cat.thumbsNamesPrefix, n), t);
        }
    }
    Atlas ha(out, kHairAccessoryThumbsAtlas);
    for (int n = 1; n <= kHairAccessoryItemCount; ++n) {
        Svg t(0, 0, kThumbSize, kThumbSize);
        Tile(t, Palette(n + 3));
        ThumbContent(t, 99, n);
        ha.Add(Format(kHairAccessoryThumbsNames, n), t);
    }
    Svg sp(0, 0, kThumbSize, kThumbSize);
    Tile(sp, Rgb(0x8fd3f4));
    Sponge(sp, Rgb(0xffd36b));
    out.Sprite(kSpongeThumbPath, sp);
}

void Icons(Output& out) {
    Atlas atlas(out, kCategoryIconsAtlas);
    for (int c = 0; c < kCategoryCount; ++c) {
        for (bool lit : {false, true}) {
            Svg t(-10, -10, 180, 180);
            if (lit) {
                for (int i = 0; i < 8; ++i) {
                    const float a = float(i) * float(M_PI) / 4.0f;
                    t.Shape(Path::Star(80 + 82 * std::cos(a), 80 + 82 * std::sin(a), 9, 4, 4), Rgb(0xffd84a), Flat());
                }
                t.Circle(80, 80, 76, Rgb(0xfff1a8), OutlineColor(Rgb(0xf59a23)));
            } else {
                t.Circle(80, 80, 72, Rgb(0xffffff), OutlineColor(Lighter(Palette(c), 0.2f)));
            }
            ThumbContent(t, c, 1);
            atlas.Add(Format(kCategoryIconNames, c) + (lit ? kCategoryIconHighlightSuffix : ""), t);
        }
    }
}

void ToolArt(Output& out) {
    {
        Svg s(0, 0, 120, 260);
        s.Shape(Path::RoundRect(50, 110, 20, 140, 10), Rgb(0xf06fa0));
        s.Shape(Path::RoundRect(46, 96, 28, 26, 6), Rgb(0xd8dde6));
        s.Shape(Path::Blob({{60, 8}, {96, 40}, {84, 100}, {36, 100}, {24, 40}}), Rgb(0xf7d7c0));
        out.Sprite(Tools::kBlushBrush, s, 100, {0.5f, 0.85f});
    }
    {
        Svg s(0, 0, 80, 260);
        s.Shape(Path::RoundRect(32, 100, 16, 150, 8), Rgb(0x8c7ae6));
        s.Shape(Path::RoundRect(30, 80, 20, 26, 5), Rgb(0xd8dde6));
        s.Shape(Path::Blob({{40, 20}, {56, 50}, {50, 84}, {30, 84}, {24, 50}}), Rgb(0x5a4a6a));
        out.Sprite(Tools::kEyeShadowBrush, s, 100, {0.5f, 0.85f});
    }
    {
        Svg s(0, 0, 100, 240);
        s.Shape(Path::RoundRect(24, 110, 52, 22, 5), Rgb(0xf2c14e));
        s.Shape(Path::RoundRect(20, 130, 60, 100, 12), Rgb(0xe0b0c8));
        out.Sprite(Tools::kLipstick, s, 100, {0.5f, 0.8f});
    }
    {
        Svg s(0, 0, 80, 280);
        s.Shape(Path::RoundRect(34, 60, 12, 120, 6), Rgb(0xb8bec8));
        s.Shape(Path::RoundRect(26, 170, 28, 100, 8), Rgb(0x4a3a5a));
        for (int i = 0; i < 7; ++i) s.Stroke(Path().M(26, 16 + i * 7.0f).L(54, 16 + i * 7.0f).str(), Rgb(0x2b1d2e), 4);
        out.Sprite(Tools::kMascaraWand, s, 100, {0.5f, 0.2f});
    }
    const std::pair<const char*, Color> sponges[] = {{Tools::kSponge, Rgb(0xffd36b)}, {Tools::kBlushSponge, Rgb(0xffb0c0)},
                                                     {Tools::kEyeShadowSponge, Rgb(0xc8b8ff)},
                                                     {Tools::kLipstickSponge, Rgb(0xff9aa0)},
                                                     {Tools::kMascaraSponge, Rgb(0xa8e6d0)}};
    for (auto [path, c] : sponges) {
        Svg s(20, 30, 124, 104);
        Sponge(s, c);
        out.Sprite(path, s);
    }
}

}  // namespace

void GenerateThumbs(Output& out, const Context&) {
    Strips(out);
    Icons(out);
    ToolArt(out);
}

}  // namespace Art
