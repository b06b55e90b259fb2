#include <cmath>
#include <functional>
#include <string>
#include <tuple>

#include "Groups.h"
#include "Items.h"
#include "Looks.h"

using namespace TuvoCore;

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

// The makeup tools are drawn along their own axis: the tip (the part that touches the face) at
// the origin, the body running down +y. Both the strip thumbnail and the held tool show this one
// drawing, tilted so that the tip sits top left (ToolTip) and the body runs down to the right.
constexpr float kToolTilt = -38.0f;
constexpr float kToolTipX = Tools::kTipInThumb.x, kToolTipY = Tools::kTipInThumb.y;

template <typename F>
void Tilted(Svg& t, F draw) {
    t.Push("translate(" + std::to_string(kToolTipX) + " " + std::to_string(kToolTipY) + ") rotate(" +
           std::to_string(kToolTilt) + ")");
    draw();
    t.Pop();
}

void MascaraTool(Svg& t, Color c, const Style& st) {
    Tilted(t, [&] {
        const Color brush = Mix(Darker(c, 0.55f), Rgb(0x2b1d2e), 0.35f);
        t.Shape(Path::RoundRect(-3, 36, 6, 44, 3), Rgb(0xc8ced8), st);
        t.Shape(Path::Blob({{0, -2}, {11, 8}, {12, 30}, {5, 42}, {-5, 42}, {-12, 30}, {-11, 8}}, 0.8f), brush, st);
        if (st.outline)
            for (int i = 0; i < 6; ++i) {
                const float y = 6.0f + float(i) * 6.0f;
                t.Stroke(Path().M(-12, y).L(12, y + 3).str(), Lighter(brush, 0.25f), 2.2f, 0.8f);
            }
        t.Shape(Path::RoundRect(-15, 76, 30, 86, 12), c, st);             // the cap in the colour
        t.Shape(Path::RoundRect(-16, 76, 32, 14, 5), Rgb(0xdfe4ec), st);  // silver collar
        if (st.outline) t.Stroke(Path().M(-7, 100).L(-7, 150).str(), Lighter(c, 0.55f), 4, 0.7f);
    });
}

void LipstickTool(Svg& t, Color c, const Style& st) {
    Tilted(t, [&] {
        // The bullet, slanted, with its tip at the origin.
        t.Shape(Path().M(-15, 58).L(-15, 22).Q(-15, 8, -2, 1).Q(6, -3, 13, 4).L(15, 8).L(15, 58).Z().str(), c, st);
        if (st.outline) t.Stroke(Path().M(-8, 50).L(-8, 20).str(), Lighter(c, 0.6f), 4, 0.7f);
        t.Shape(Path::RoundRect(-19, 56, 38, 18, 5), Rgb(0xf2c14e), st);                 // gold ring
        t.Shape(Path::RoundRect(-22, 72, 44, 92, 11), Mix(c, Rgb(0xffffff), 0.6f), st);  // case
        t.Shape(Path::RoundRect(-22, 142, 44, 10, 4), Rgb(0xf2c14e), st);
    });
}

// A soft brush whose bristle tips are dipped in the colour.
void BrushTool(Svg& t, Color c, const Style& st, float width, float length, Color handle) {
    Tilted(t, [&] {
        const float w = width, h = length;
        const std::vector<Pt> bristles = {{0, -2},        {w * 0.8f, h * 0.25f}, {w, h * 0.75f},        {w * 0.5f, h},
                                          {-w * 0.5f, h}, {-w, h * 0.75f},       {-w * 0.8f, h * 0.25f}};
        t.Shape(Path::Blob(bristles, 0.8f), Rgb(0xf7e3cf), st);
        t.Shape(Path::Blob({{0, -2},
                            {w * 0.8f, h * 0.22f},
                            {w * 0.95f, h * 0.5f},
                            {0, h * 0.42f},
                            {-w * 0.95f, h * 0.5f},
                            {-w * 0.8f, h * 0.22f}},
                           0.8f),
                c, st);
        t.Shape(Path::RoundRect(-w * 0.55f, h - 4, w * 1.1f, 22, 5), Rgb(0xdfe4ec), st);  // ferrule
        t.Shape(
            Path().M(-w * 0.42f, h + 16).L(w * 0.42f, h + 16).L(w * 0.22f, 164).Q(0, 170, -w * 0.22f, 164).Z().str(),
            handle, st);
    });
}

void Tool(Svg& t, int category, Color c, const Style& st) {
    switch (category) {
        case 0: MascaraTool(t, c, st); return;
        case 1: LipstickTool(t, c, st); return;
        case 2: BrushTool(t, c, st, 27, 66, Rgb(0xf59ac0)); return;
        default: BrushTool(t, c, st, 14, 50, Rgb(0x9c8ae6)); return;
    }
}

// Powder specks around the tip, so the colour reads even on a small thumbnail.
void Specks(Svg& t, Color c) {
    for (auto [dx, dy, r] : {std::tuple{-20.f, 16.f, 5.f}, {-16.f, 34.f, 4.f}, {-24.f, 0.f, 3.f}})
        t.Circle(kToolTipX + dx, kToolTipY + dy, r, c, Flat());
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
        case 0:
        case 1:
        case 2:
        case 3:
            if (category >= 2) Specks(t, MakeupColor(category, n));
            Tool(t, category, MakeupColor(category, n), {});
            return;
        case 4: Lock(t, HairColor(n)); return;
        case 10: Eye(t, EyeColor(n)); return;
        default: break;
    }
    // Wearables: the item itself, fitted into the tile (earrings: one of the pair, larger).
    static const std::pair<int, int> kinds[] = {{5, 6},  {6, 5},  {7, 0},  {8, 1},  {9, 4},
                                                {11, 3}, {12, 7}, {13, 8}, {14, 2}, {99, 9}};
    for (auto [cat, kind] : kinds) {
        if (cat != category) continue;
        const ItemKind& k = WearableKinds()[size_t(kind)];
        Placement area = k.place;
        // Earrings: the pair, drawn side by side closer than on her ears, large enough to read.
        if (cat == 9) {
            auto one = [&](Svg& s) { k.draw(s, n); };
            const Placement left = {-128, 216, 48, 52};
            Fit(t, left, 44, 80, 96, one);
            t.MirrorX(80);
            Fit(t, left, 44, 80, 96, one);
            t.Pop();
            continue;
        }
        Fit(t, area, 80, 80, 150, [&](Svg& s) { k.draw(s, n); });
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
            ThumbContent(t, c, n);
            // The makeup thumbnails are also the held tools, shown larger: a finer raster.
            atlas.Add(Format(cat.thumbsNamesPrefix, n), t, c < 4 ? kPpuHeldTool : kPpuUi);
        }
    }
    Atlas ha(out, kHairAccessoryThumbsAtlas);
    for (int n = 1; n <= kHairAccessoryItemCount; ++n) {
        Svg t(0, 0, kThumbSize, kThumbSize);
        ThumbContent(t, 99, n);
        ha.Add(Format(kHairAccessoryThumbsNames, n), t);
    }
    Svg sp(0, 0, kThumbSize, kThumbSize);
    Sponge(sp, Rgb(0xffd36b));
    out.Sprite(kSpongeThumbPath, sp);
    // The strip's tile behind every thumbnail: white, tinted per item by the strip.
    Svg tile(0, 0, kThumbSize, kThumbSize);
    tile.Shape(Path::RoundRect(6, 6, 148, 148, 30), Rgb(0xffffff), OutlineColor(Rgb(0xc4c4cc)));
    out.Sprite(kThumbTilePath, tile);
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

// Under each held tool, its soft shadow: the tool itself (the chosen colour) is the thumbnail.
void ToolArt(Output& out) {
    const std::pair<const char*, int> tools[] = {
        {Tools::kMascaraWand, 0}, {Tools::kLipstick, 1}, {Tools::kBlushBrush, 2}, {Tools::kEyeShadowBrush, 3}};
    for (auto [path, category] : tools) {
        Svg s(0, 0, kThumbSize, kThumbSize);
        Style shadow = Flat();
        shadow.opacity = 0.22f;
        Tool(s, category, Rgb(0x3a2040), shadow);
        out.Sprite(path, s);
    }
    const std::pair<const char*, Color> sponges[] = {{Tools::kSponge, Rgb(0xffd36b)},
                                                     {Tools::kBlushSponge, Rgb(0xffb0c0)},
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
