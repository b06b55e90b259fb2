// The photo frame's studio: backdrops behind her, frames round the picture, and the small
// pictures a child chooses them by.
#include <algorithm>
#include <cmath>
#include <functional>
#include <iterator>
#include <string>

#include "Groups.h"
#include "Items.h"
#include "Looks.h"

using namespace TuvoCore;

namespace Art {

using namespace ArtCatalog;

namespace {

// The window that Frame cuts out, 800 by 1000 less 60 on every side, has this same size, so the
// two must change together.
constexpr float kW = 680, kH = 880;  // the photo, in units
const Color kWhite = Rgb(0xffffff);

Style Soft(float opacity) {
    Style s = Flat();
    s.opacity = opacity;
    return s;
}

// Covers the whole photo, so a scene has to call it before drawing anything else.
void Sky(Svg& s, Color top, Color bottom) {
    s.GradientFill(Path::RoundRect(0, 0, kW, kH, 0), s.LinearGradient(top, 1, bottom, 1));
}

void Cloud(Svg& s, float x, float y, float size) {
    // Five overlapping circles, given as offsets in units of size. The outline reaches 1.05 times
    // size to each side, about 95 units for a size of 90.
    for (const Pt& p : {Pt{-0.6f, 0.1f}, Pt{0, -0.2f}, Pt{0.6f, 0.1f}, Pt{0.15f, 0.25f}, Pt{-0.25f, 0.25f}})
        s.Circle(x + p.x * size, y + p.y * size, size * 0.45f, kWhite, Soft(0.9f));
}

// The petals stand a fifth of a turn apart and the centre goes on last to cover where they meet.
// The flower reaches 1.75 times r, so an r of 16 spans 28 units from the middle.
void Flower(Svg& s, float x, float y, float r, Color petals) {
    for (int i = 0; i < 5; ++i) {
        const float a = float(i) * 6.2832f / 5;
        s.Circle(x + std::cos(a) * r, y + std::sin(a) * r, r * 0.75f, petals, Flat());
    }
    s.Circle(x, y, r * 0.6f, Rgb(0xffd84a), Flat());
}

void Tree(Svg& s, float x, float ground, float h, Color leaves) {
    s.Shape(Path::RoundRect(x - h * 0.06f, ground - h * 0.5f, h * 0.12f, h * 0.5f, 6), Rgb(0x9a6a44));
    // Painted after the trunk, whose top it hides: the crown spans from 0.38 to 1.02 of h above
    // the ground.
    s.Circle(x, ground - h * 0.7f, h * 0.32f, leaves);
}

void Pine(Svg& s, float x, float ground, float h) {
    s.Shape(Path::RoundRect(x - 10, ground - 40, 20, 40, 4), Rgb(0x8a5a3c), Flat());
    s.Shape(Path::Poly({{x, ground - h}, {x + h * 0.32f, ground - 30}, {x - h * 0.32f, ground - 30}}), Rgb(0x3e9a6a));
    // The snow cap flares a little more than the tree, so it overhangs: for h 380 its lower edge
    // is 68 units to each side where the green is 59.
    s.Shape(Path::Poly({{x, ground - h}, {x + h * 0.18f, ground - h * 0.55f}, {x - h * 0.18f, ground - h * 0.55f}}),
            kWhite, Soft(0.85f));
}

void Garden(Svg& s) {
    Sky(s, Rgb(0x9fdcff), Rgb(0xe4f7ff));
    Cloud(s, 150, 140, 90);
    Cloud(s, 520, 220, 70);
    Tree(s, 110, 640, 420, Rgb(0x62c46e));
    Tree(s, 590, 620, 360, Rgb(0x7fd27a));
    // Painted after the trees so that the hill hides the feet of their trunks. The outline runs
    // past the photo's edges, which keeps its rounded corners out of sight.
    s.Shape(Path::Blob({{-40, 600}, {240, 560}, {460, 590}, {720, 560}, {720, 900}, {-40, 900}}, 0.5f), Rgb(0x8fdc74));
    // The remainder staggers the heights in a fixed pattern: the first three flowers stand at 760,
    // 797 and 764.
    for (int i = 0; i < 9; ++i) Flower(s, 40 + float(i) * 76, 760 + float((i * 37) % 70), 16, Palette(i));
}

void Beach(Svg& s) {
    Sky(s, Rgb(0x6fc8ff), Rgb(0xd6f1ff));
    s.Circle(560, 140, 70, Rgb(0xffe066), Flat());
    Cloud(s, 170, 180, 70);
    s.Shape(Path::RoundRect(0, 470, kW, 180, 0), Rgb(0x36a9d9), Flat());
    // Odd waves lie 50 units lower, which makes two rows out of one loop.
    for (int i = 0; i < 6; ++i)
        s.Stroke(Path()
                     .M(30 + float(i) * 110, 520 + float(i % 2) * 50)
                     .Q(60 + float(i) * 110, 505, 90 + float(i) * 110, 520 + float(i % 2) * 50)
                     .str(),
                 kWhite, 6, 0.7f);
    // The sand begins between 610 and 650, above the lower edge of the sea at 650, so no sky shows
    // between them.
    s.Shape(Path::Blob({{-40, 640}, {300, 610}, {720, 650}, {720, 900}, {-40, 900}}, 0.5f), Rgb(0xf7dc9c));
    s.Stroke(Path().M(120, 820).L(170, 560).str(), Rgb(0xb07a4a), 10);
    // The curve peaks at 530, above the pole's tip at 560, so the umbrella painted over it hides
    // the end of the pole.
    s.Shape(Path().M(40, 600).Q(170, 460, 300, 600).Z().str(), Rgb(0xff6f91));
    s.Shape(Path::Star(560, 780, 34, 16, 5), Rgb(0xff9a5c));
}

void Stage(Svg& s) {
    Sky(s, Rgb(0x3b2a6b), Rgb(0x6a3f8f));
    for (int i = 0; i < 3; ++i) {
        const float x = 140 + float(i) * 200;
        // The beams widen from 40 to 260 units and are see-through, so neighbours brighten where
        // they cross low down. They end at 760, behind the floor that is painted next.
        s.Shape(Path::Poly({{x - 20, 0}, {x + 20, 0}, {x + 130, 760}, {x - 130, 760}}), Rgb(0xfff4b0), Soft(0.28f));
        s.Circle(x, 14, 26, Rgb(0xfff4b0), Flat());
    }
    s.Shape(Path::RoundRect(0, 700, kW, 180, 0), Rgb(0xa8683a), Flat());
    s.Stroke(Path().M(0, 700).L(kW, 700).str(), Rgb(0xffd080), 8);
    s.Shape(Path::Blob({{0, 0}, {170, 0}, {110, 420}, {150, 880}, {0, 880}}, 0.6f), Rgb(0xe8506e));
    // The left curtain mirrored, with each x taken from kW; a change to one needs the same change
    // in the other.
    s.Shape(Path::Blob({{kW, 0}, {kW - 170, 0}, {kW - 110, 420}, {kW - 150, 880}, {kW, 880}}, 0.6f), Rgb(0xe8506e));
    // Last, so that it covers the tops of both curtains.
    s.Shape(Path::RoundRect(0, 0, kW, 70, 0), Rgb(0xc43a5a));
}

void StarryNight(Svg& s) {
    Sky(s, Rgb(0x1d2360), Rgb(0x4a3d8f));
    s.Circle(520, 170, 80, Rgb(0xfff1b8), Flat());
    // A disc close to the sky's colour covers part of the moon and leaves a crescent. It has to
    // follow the moon, and its colour has to follow the sky.
    s.Circle(555, 150, 72, Rgb(0x252a6a), Flat());
    for (int i = 0; i < 26; ++i) {
        // The large multipliers spread the stars while keeping the picture the same on every run:
        // star 1 lands at 261, 157 and star 3 at 103, 431.
        const float x = float((i * 251) % 660) + 10, y = float((i * 137) % 600) + 20;
        s.Shape(Path::Star(x, y, i % 4 == 0 ? 16 : 9, i % 4 == 0 ? 7 : 4, 5), Rgb(0xfff6c8), Flat());
    }
    s.Shape(Path::Blob({{-40, 720}, {200, 660}, {460, 700}, {720, 650}, {720, 900}, {-40, 900}}, 0.5f), Rgb(0x2d5a5a));
}

void CastleHall(Svg& s) {
    Sky(s, Rgb(0xd9cbe8), Rgb(0xb9a6d2));
    for (int i = 0; i < 3; ++i) {
        const float x = 60 + float(i) * 220;
        s.Shape(Path().M(x, 560).L(x, 200).Q(x + 60, 110, x + 120, 200).L(x + 120, 560).Z().str(), Rgb(0x9fd8ff));
        s.Stroke(Path().M(x + 60, 140).L(x + 60, 560).M(x, 360).L(x + 120, 360).str(), Rgb(0x8a7aa8), 6);
    }
    for (float x : {30.f, kW - 30.f}) s.Shape(Path::RoundRect(x - 24, 80, 48, 640, 10), Rgb(0xc9b8de));
    s.Shape(Path::RoundRect(0, 640, kW, 240, 0), Rgb(0xa894c4), Flat());
    // The carpet narrows from 440 units at the front to 180 at the back to suggest depth. The gold
    // lines that follow use the same corners.
    s.Shape(Path::Poly({{250, 640}, {430, 640}, {560, 880}, {120, 880}}), Rgb(0xd8405a));
    s.Stroke(Path().M(250, 640).L(120, 880).M(430, 640).L(560, 880).str(), Rgb(0xffd060), 6);
    for (float x : {140.f, 540.f}) s.Shape(Path::Heart(x, 90, 40), Rgb(0xffd060), Flat());
}

void SnowyPark(Svg& s) {
    Sky(s, Rgb(0xbfdcf2), Rgb(0xeef6ff));
    Pine(s, 100, 660, 380);
    Pine(s, 590, 640, 320);
    // Laid over the pines' feet, so they stand in the snow.
    s.Shape(Path::Blob({{-40, 620}, {260, 590}, {470, 630}, {720, 600}, {720, 900}, {-40, 900}}, 0.5f), kWhite,
            OutlineColor(Rgb(0xc8dcee)));
    for (int i = 0; i < 30; ++i)
        s.Circle(float((i * 197) % 670) + 5, float((i * 89) % 600) + 10, i % 3 == 0 ? 9 : 5, kWhite, Soft(0.9f));
    // The body spans up to 710 and the head down to 716, so the two balls overlap by 6 units and
    // do not come apart.
    s.Circle(520, 760, 50, kWhite, OutlineColor(Rgb(0xc8dcee)));  // a snowman
    s.Circle(520, 680, 36, kWhite, OutlineColor(Rgb(0xc8dcee)));
    s.Shape(Path::Poly({{520, 680}, {556, 688}, {520, 694}}), Rgb(0xff9a3c), Flat());
}

void RainbowSky(Svg& s) {
    Sky(s, Rgb(0x8fd3ff), Rgb(0xfff0fa));
    const uint32_t bands[] = {0xff6b6b, 0xffa94d, 0xffe066, 0x69db7c, 0x4dabf7, 0x9775fa};
    for (int i = 0; i < 6; ++i) {
        // Radii fall by 34 while the strokes are 36 wide, so neighbouring bands overlap by 2 units
        // and no sky shows through.
        const float r = 420 - float(i) * 34;
        s.Stroke(Path().M(340 - r, 700).A(r, r, 0, 0, 1, 340 + r, 700).str(), Rgb(bands[i]), 36);
    }
    // The clouds come after the arcs because they hide the bands' flat ends at 700. The outer
    // bands leave the photo at the sides.
    Cloud(s, 90, 700, 110);
    Cloud(s, 590, 700, 110);
    Cloud(s, 340, 820, 120);
    Cloud(s, 520, 150, 60);
}

void Bedroom(Svg& s) {
    Sky(s, Rgb(0xffd9ea), Rgb(0xffeaf2));
    // Alternate hearts hang 60 units lower. The window is painted later and covers those behind
    // it.
    for (int i = 0; i < 8; ++i)
        s.Shape(Path::Heart(50 + float(i) * 85, 60 + float(i % 2) * 60, 20), kWhite, Soft(0.5f));
    s.Shape(Path::RoundRect(400, 160, 220, 240, 16), Rgb(0xa8dcff), OutlineColor(Rgb(0xe59ab8)));
    s.Stroke(Path().M(510, 160).L(510, 400).M(400, 280).L(620, 280).str(), Rgb(0xffffff), 10);
    s.Circle(580, 210, 22, Rgb(0xfff1b8), Flat());
    s.Shape(Path::RoundRect(0, 640, kW, 240, 0), Rgb(0xe7b89a), Flat());
    // Stands from 470 to 700, across the edge of the floor at 640, so it must follow the floor.
    s.Shape(Path::RoundRect(20, 470, 300, 230, 30), Rgb(0xb48cf0));  // the bed
    s.Shape(Path::RoundRect(40, 440, 110, 70, 30), kWhite);
    s.Ellipse(440, 800, 180, 50, Rgb(0xff9ac0), Flat());  // a round rug
}

void Draw(int backdrop, Svg& s) {
    // The position in this list is the backdrop's number less one, and that number goes into the
    // file names, so new scenes belong at the end. kBackdropCount must not exceed the list's
    // length plus one.
    static const std::function<void(Svg&)> kScenes[] = {Garden,     Beach,     Stage,      StarryNight,
                                                        CastleHall, SnowyPark, RainbowSky, Bedroom};
    if (backdrop == 0)
        s.Shape(Path::RoundRect(0, 0, kW, kH, 0), Rgb(0xfff2f7), Flat());  // today's: the plain pale photo
    else
        kScenes[backdrop - 1](s);
}

// The middle square of `picture`, cut round, with a white rim.
SDL_Surface* RoundThumb(SDL_Surface* picture) {
    // Takes over picture and frees it once converted; the caller must not use it again and owns
    // the surface returned. The conversion fixes the byte order as red, green, blue, alpha, which
    // the pixel loop depends on.
    SDL_Surface* rgba = SDL_ConvertSurfaceFormat(picture, SDL_PIXELFORMAT_RGBA32, 0);
    SDL_FreeSurface(picture);
    const int side = std::min(rgba->w, rgba->h);
    SDL_Surface* out = SDL_CreateRGBSurfaceWithFormat(0, side, side, 32, SDL_PIXELFORMAT_RGBA32);
    // Cuts equal amounts from both ends of the longer side: 129 by 167 pixels gives a square of
    // 129 starting at row 19.
    SDL_Rect from{(rgba->w - side) / 2, (rgba->h - side) / 2, side, side};
    // Without blending the pixels are copied as they are, alpha included, and not mixed with the
    // empty target.
    SDL_SetSurfaceBlendMode(rgba, SDL_BLENDMODE_NONE);
    SDL_BlitSurface(rgba, &from, out, nullptr);
    SDL_FreeSurface(rgba);
    const float r = side / 2.f, rim = side * 0.06f;
    for (int y = 0; y < side; ++y) {
        // Rows are stepped by pitch, which is in bytes and may be larger than four times the
        // width.
        auto* row = static_cast<uint8_t*>(out->pixels) + y * out->pitch;
        for (int x = 0; x < side; ++x) {
            // Half a pixel is added to measure from pixel centres, which keeps the circle
            // symmetrical.
            const float d = std::hypot(x + 0.5f - r, y + 0.5f - r);
            uint8_t* p = row + x * 4;
            if (d > r - rim) p[0] = p[1] = p[2] = 255;
            // Replaces the picture's own alpha: opaque inside, clear outside, with one pixel of
            // softening at the edge. A pixel 0.5 inside the radius gets 127.
            p[3] = static_cast<uint8_t>(255.f * std::clamp(r - d, 0.f, 1.f));
        }
    }
    return out;
}

// A frame: `ring` fills the band round the photo window (60 units wide), `decorate` adds on top.
void Frame(Output& out, int number, Color ring, const std::function<void(Svg&)>& decorate) {
    Svg s(0, 0, 800, 1000);
    // Two outlines in one path: the even-odd fill leaves the inner one empty, so the photo shows
    // through the window.
    const std::string band = Path::RoundRect(6, 6, 788, 988, 20) + Path::RoundRect(60, 60, 680, 880, 8);
    s.Raw("<path d=\"" + band + "\" fill=\"" + Hex(ring) + "\" fill-rule=\"evenodd\" stroke=\"" +
          Hex(Darker(ring, 0.35f)) + "\" stroke-width=\"6\"/>");
    decorate(s);
    // The four borders repeat the 60-unit width of the band, so stretching leaves the corners
    // unchanged. Decoration along the sides lies in the part that does stretch.
    out.SlicedSprite(Format(Studio::kFramePath, number), s, {60, 60, 60, 60});
    // The small picture: the frame round a pale window.
    Svg thumb(0, 0, 800, 1000);
    // The window goes first so that the band's edge and the decoration lie on top of it.
    thumb.Shape(Path::RoundRect(60, 60, 680, 880, 8), Rgb(0xfff2f7), Flat());
    thumb.Raw("<path d=\"" + band + "\" fill=\"" + Hex(ring) + "\" fill-rule=\"evenodd\" stroke=\"" +
              Hex(Darker(ring, 0.35f)) + "\" stroke-width=\"12\"/>");
    decorate(thumb);
    // 12 pixels per 100 units makes this about 96 by 120 pixels. The outline above is twice as
    // thick as on the full frame so that it survives the reduction.
    out.Sprite(Format(Studio::kFrameThumbPath, number), thumb, 12);
}

void Frames(Output& out) {
    Frame(out, 1, Rgb(0xb9834f), [](Svg& s) {  // wooden: grain along each side, a nail in each corner
        for (int i = 0; i < 3; ++i) {
            // The offsets 20, 34 and 48 keep the three grain lines within the 60-unit band, even
            // where they bow by 4 units in the middle.
            const float o = 20 + float(i) * 14;
            // The second half of the path is the first mirrored, with 1000 - o for the bottom
            // side; the next stroke does the same with 800 - o for the right.
            s.Stroke(Path().M(80, o).Q(400, o + 8, 720, o).M(80, 1000 - o).Q(400, 992 - o, 720, 1000 - o).str(),
                     Rgb(0x8e5f35), 4, 0.7f);
            s.Stroke(Path().M(o, 80).Q(o + 8, 500, o, 920).M(800 - o, 80).Q(792 - o, 500, 800 - o, 920).str(),
                     Rgb(0x8e5f35), 4, 0.7f);
        }
        for (const Pt& p : {Pt{33, 33}, Pt{767, 33}, Pt{33, 967}, Pt{767, 967}}) s.Circle(p.x, p.y, 10, Rgb(0xd9d2c5));
    });
    Frame(out, 2, Rgb(0x7ccf7a), [](Svg& s) {  // a ring of flowers on leaves
        // One counter runs through both loops, so the palette moves on with every flower, not once
        // per side.
        int n = 0;
        // Gives nine flowers, from 40 to exactly 760. Each reaches about 23 units from its centre
        // at 32, which keeps it on the band.
        for (float x = 40; x <= 760; x += 90) {
            Flower(s, x, 32, 13, Palette(n++));
            Flower(s, x, 968, 13, Palette(n++));
        }
        for (float y = 130; y <= 870; y += 92) {
            Flower(s, 32, y, 13, Palette(n++));
            Flower(s, 768, y, 13, Palette(n++));
        }
    });
    Frame(out, 3, Rgb(0x33303a), [](Svg& s) {  // a film strip: holes down both sides
        // Makes twelve holes a side; the last starts at 860 and ends at 894. The right column at
        // 756 mirrors the left one at 20.
        for (float y = 90; y <= 900; y += 70) {
            s.Shape(Path::RoundRect(20, y, 24, 34, 6), Rgb(0xf4f0ff), Flat());
            s.Shape(Path::RoundRect(756, y, 24, 34, 6), Rgb(0xf4f0ff), Flat());
        }
    });
    // The golden frame's small picture.
    Svg gold(0, 0, 800, 1000);
    gold.Shape(Path::RoundRect(60, 60, 680, 880, 36), Rgb(0xfff2f7), Flat());
    // The inner outline has the same corner radius of 36 as the pale window, so no gap opens in
    // the corners.
    const std::string ring = Path::RoundRect(10, 10, 780, 980, 60) + Path::RoundRect(60, 60, 680, 880, 36);
    gold.Raw("<path d=\"" + ring +
             "\" fill=\"#f6c945\" fill-rule=\"evenodd\" stroke=\"#b07a22\" stroke-width=\"12\"/>");
    for (int i = 0; i < 6; ++i) gold.Shape(Path::Heart(110 + float(i) * 116, 35, 34), Palette(i), Flat());
    // Number 0 gets just this small picture here, while Frame makes both pictures for 1 to 3.
    out.Sprite(Format(Studio::kFrameThumbPath, 0), gold, 12);
}

// Stickers: 200 x 200 units each, drawn round the middle.
void Sparkle(Svg& s, float x, float y, float r, Color c) {
    // Points alternate between the full radius and 0.22 of it on both axes, which pulls the sides
    // in and leaves four sharp tips.
    s.Shape(Path::Poly({{x, y - r},
                        {x + r * 0.22f, y - r * 0.22f},
                        {x + r, y},
                        {x + r * 0.22f, y + r * 0.22f},
                        {x, y + r},
                        {x - r * 0.22f, y + r * 0.22f},
                        {x - r, y},
                        {x - r * 0.22f, y - r * 0.22f}}),
            c);
}

void Balloon(Svg& s, Color c) {
    // The string is drawn first and the knot's tip ends at 148, inside the balloon's lower edge at
    // 152, so the parts join up.
    s.Stroke(Path().M(100, 150).Q(90, 170, 104, 194).str(), Rgb(0x9a8a7a), 4);
    s.Ellipse(100, 82, 58, 70, c);
    s.Shape(Path::Poly({{92, 158}, {108, 158}, {100, 148}}), c, Flat());
    s.Ellipse(80, 60, 12, 20, kWhite, Soft(0.6f));
}

void Bubble(Svg& s, Color c, bool heart) {
    // The tail goes first so that the bubble covers its wide end and only the point sticks out.
    s.Shape(Path().M(60, 150).L(40, 190).L(96, 156).Z().str(), c);
    s.Ellipse(100, 92, 88, 68, c);
    if (heart)
        s.Shape(Path::Heart(100, 92, 36), Rgb(0xff6f91), Flat());
    else
        for (float x : {64.f, 100.f, 136.f}) s.Circle(x, 94, 11, Darker(c, 0.3f), Flat());
}

// The position here fixes the sticker's number, the first being 1, and that number goes into the
// file name. Inserting one in the middle would renumber those after it.
const std::function<void(Svg&)> kStickers[] = {
    [](Svg& s) { s.Shape(Path::Star(100, 104, 88, 40, 5), Rgb(0xffd23f)); },
    [](Svg& s) { s.Shape(Path::Star(100, 104, 88, 40, 5), Rgb(0xff8fc7)); },
    [](Svg& s) { s.Shape(Path::Star(100, 104, 88, 40, 5), Rgb(0x6ec6ff)); },
    [](Svg& s) { s.Shape(Path::Heart(100, 104, 150), Rgb(0xff4d6d)); },
    [](Svg& s) { s.Shape(Path::Heart(100, 104, 150), Rgb(0xff9ac0)); },
    [](Svg& s) { s.Shape(Path::Heart(100, 104, 150), Rgb(0xb48cf0)); },
    [](Svg& s) {  // a crown
        s.Shape(Path::Poly({{24, 150}, {30, 60}, {66, 104}, {100, 44}, {134, 104}, {170, 60}, {176, 150}}),
                Rgb(0xffc83d));
        // The jewels sit on the crown's three tips, the middle one 16 units higher. Comparing
        // floats for equality works here because x comes straight from the same literals.
        for (float x : {30.f, 100.f, 170.f}) s.Circle(x, x == 100.f ? 44.f : 60.f, 12, Rgb(0xff6f91));
        s.Shape(Path::RoundRect(24, 140, 152, 24, 8), Rgb(0xf0a928));
    },
    [](Svg& s) {  // a kitten's face
        const Color fur = Rgb(0xffb866);
        // The ears come before the face, which covers their inner corners.
        s.Shape(Path::Poly({{36, 40}, {80, 64}, {44, 96}}), fur);
        s.Shape(Path::Poly({{164, 40}, {120, 64}, {156, 96}}), fur);
        s.Ellipse(100, 112, 72, 62, fur);
        for (float x : {74.f, 126.f}) s.Circle(x, 104, 10, Rgb(0x4a3a30), Flat());
        s.Shape(Path::Poly({{92, 124}, {108, 124}, {100, 134}}), Rgb(0xff7fa0), Flat());
        s.Stroke(
            Path().M(40, 124).L(76, 130).M(40, 142).L(76, 136).M(160, 124).L(124, 130).M(160, 142).L(124, 136).str(),
            Rgb(0x8a5a3c), 3);
    },
    [](Svg& s) { Balloon(s, Rgb(0xff5a6e)); },
    [](Svg& s) { Balloon(s, Rgb(0x4fb0e8)); },
    [](Svg& s) { Flower(s, 100, 100, 40, Rgb(0xff8fc7)); },
    [](Svg& s) { Flower(s, 100, 100, 40, Rgb(0x9775fa)); },
    [](Svg& s) { Flower(s, 100, 100, 40, Rgb(0x69db7c)); },
    [](Svg& s) { Bubble(s, kWhite, false); },
    [](Svg& s) { Bubble(s, Rgb(0xfff1b8), true); },
    [](Svg& s) {
        Sparkle(s, 100, 100, 80, Rgb(0xffe066));
        Sparkle(s, 160, 44, 26, Rgb(0xfff6c8));
    },
    [](Svg& s) {
        Sparkle(s, 80, 110, 60, Rgb(0xc9a8ff));
        Sparkle(s, 150, 60, 36, Rgb(0xff9ac0));
        Sparkle(s, 150, 160, 22, Rgb(0x8fd3ff));
    },
    [](Svg& s) {  // a rainbow
        const uint32_t bands[] = {0xff6b6b, 0xffd43b, 0x69db7c, 0x4dabf7};
        for (int i = 0; i < 4; ++i) {
            // The radii step by 16, the same as the stroke width, so the four bands touch without
            // a gap.
            const float r = 84 - float(i) * 16;
            s.Stroke(Path().M(100 - r, 150).A(r, r, 0, 0, 1, 100 + r, 150).str(), Rgb(bands[i]), 16);
        }
    },
    [](Svg& s) {  // the sun
        for (int i = 0; i < 8; ++i) {
            // 0.7854 is an eighth of a turn in radians. The rays start at 60, just outside the
            // disc's radius of 52.
            const float a = float(i) * 0.7854f;
            s.Stroke(Path()
                         .M(100 + std::cos(a) * 60, 100 + std::sin(a) * 60)
                         .L(100 + std::cos(a) * 90, 100 + std::sin(a) * 90)
                         .str(),
                     Rgb(0xffb020), 12);
        }
        s.Circle(100, 100, 52, Rgb(0xffd23f));
    },
    [](Svg& s) {  // the moon
        // The outer arc goes the long way round and the second returns inside it, which leaves a
        // crescent. Its radius of 64 is less than half the 134 units between the ends, so by the
        // SVG rules it grows to about 67 and forms a half circle.
        s.Shape(Path().M(120, 20).A(80, 80, 0, 1, 0, 180, 140).A(64, 64, 0, 1, 1, 120, 20).Z().str(), Rgb(0xfff1a8));
    },
    [](Svg& s) {  // a butterfly
        for (bool left : {true, false}) {
            // Mirrors the wings about the middle at 100. The body follows the loop and covers the
            // wings' inner edges.
            const float k = left ? -1.f : 1.f;
            s.Ellipse(100 + k * 44, 74, 42, 46, Rgb(0xff8fc7));
            s.Ellipse(100 + k * 36, 136, 30, 32, Rgb(0x9775fa));
        }
        s.Shape(Path::RoundRect(92, 50, 16, 110, 8), Rgb(0x6a4a3a));
    },
    [](Svg& s) {  // a cupcake
        s.Shape(Path::Poly({{50, 110}, {150, 110}, {134, 186}, {66, 186}}), Rgb(0x8fd3f4));
        s.Shape(Path::Blob({{40, 112}, {60, 70}, {100, 46}, {140, 70}, {160, 112}}, 0.8f), Rgb(0xffc2dc));
        s.Circle(100, 40, 14, Rgb(0xff4d6d));
    },
    [](Svg& s) {  // a bow
        s.Shape(Path::Poly({{100, 100}, {24, 50}, {24, 150}}), Rgb(0xff6f91));
        s.Shape(Path::Poly({{100, 100}, {176, 50}, {176, 150}}), Rgb(0xff6f91));
        // Last, because it hides the point where the two loops meet.
        s.Circle(100, 100, 22, Rgb(0xe8506e));
    },
    [](Svg& s) {  // a music note
        s.Stroke(Path().M(128, 150).L(128, 36).L(170, 56).str(), Rgb(0x7b61ff), 12);
        // The note's head reaches x 136 and so covers the foot of the stem at 128.
        s.Ellipse(104, 152, 32, 24, Rgb(0x7b61ff));
    },
};

}  // namespace

void GenerateStudio(Output& out, const Context&) {
    for (int b = 0; b < Studio::kBackdropCount; ++b) {
        Svg s(0, 0, kW, kH);
        // One drawing serves both the full picture and the thumbnail, so the two cannot drift
        // apart. Backdrop 0 gets just the thumbnail.
        Draw(b, s);
        if (b > 0) out.Sprite(Format(Studio::kBackdropPath, b), s);
        // About 130 pixels across: crisp at the size the row shows on a large tablet.
        out.SpriteSurface(Format(Studio::kBackdropThumbPath, b), RoundThumb(Render(s, 19)));
    }
    Frames(out);
    // Stops the build when the list and the count differ, since the loop below indexes the list by
    // that count.
    static_assert(std::size(kStickers) == Studio::kStickerCount);
    for (int k = 1; k <= Studio::kStickerCount; ++k) {
        Svg s(0, 0, 200, 200);
        kStickers[k - 1](s);
        out.Sprite(Format(Studio::kStickerPath, k), s);
    }
    Svg handle(0, 0, 80, 80);
    handle.Circle(40, 40, 30, Rgb(0x4fb0e8), OutlineColor(kWhite));
    // Three quarters of a circle round the middle, clockwise from the left to the bottom, as a
    // sign for turning.
    handle.Stroke(Path().M(28, 40).A(12, 12, 0, 1, 1, 40, 52).str(), kWhite, 6);
    out.Sprite(Studio::kStickerHandle, handle);
    Svg chosen(0, 0, 160, 160);
    // The stroke covers radii 66 to 78, which leaves 2 units before the edge of the canvas so that
    // the ring is not clipped.
    chosen.Stroke(Path::Ellipse(80, 80, 72, 72), Rgb(0xffe066), 12);
    out.Sprite(Studio::kChosenRing, chosen);
}

}  // namespace Art
