/*
 * Draws the interface sprites and the screen backgrounds as vector shapes. GenerateUi runs one
 * function per group of pictures; these build an Svg on its own canvas, add shapes from back to
 * front and hand it to Output under a path constant, whole or sliced. The logo alone goes another
 * way, as rendered text. Pictures share nothing but the Output and the small helpers, so one can
 * be changed without touching the rest. Within a picture the order counts, since later shapes
 * cover earlier ones.
 */
#include <cmath>
#include <string>

#include "Fonts.h"
#include "Groups.h"
#include "Looks.h"

using namespace TuvoCore;

namespace Art {

using namespace ArtCatalog;

namespace {

const Color kWhite = Rgb(0xffffff);

// The blank face that the round buttons start from. Its centre is (80, 78), not the middle of the
// canvas, so a glyph looks centred around y 78: the play triangle runs from 44 to 112.
Svg RoundButton(Color c) {
    Svg s(0, 0, 160, 160);
    // Must be drawn before the face: the face sits 6 units higher and leaves just a crescent of
    // this darker circle showing. Its lowest point is 84 + 72 = 156, still inside the 160 canvas.
    s.Circle(80, 84, 72, Darker(c, 0.25f), Flat());  // soft drop below
    s.Circle(80, 78, 72, c);
    return s;
}

// Fills the path data in white with an outline style derived from white. A glyph made of several
// parts gets an outline around each part, so overlapping parts show their seams.
void Glyph(Svg& s, const std::string& d) { s.Shape(d, kWhite, OutlineColor(Rgb(0xffffff))); }

// A square key of the gate's number pad, as the digit keys are, in its own colour.
Svg KeyTile(Color c) {
    // Same build as RoundButton: a darker copy 6 units lower, then the face, which covers y
    // 6..136.
    Svg s(0, 0, 150, 150);
    s.Shape(Path::RoundRect(8, 12, 134, 130, 30), Darker(c, 0.25f), Flat());
    s.Shape(Path::RoundRect(8, 6, 134, 130, 30), c);
    return s;
}

// The pad's two keys without a digit: an arrow with a cross that takes a digit back, and a
// tick that answers, in the green of going on.
void GateKeys(Output& out) {
    Svg back = KeyTile(Rgb(0xf29a8c));
    Glyph(back, Path::Poly({{30, 70}, {56, 42}, {120, 42}, {120, 98}, {56, 98}}));
    // The cross takes the key's own colour, so it looks cut out of the white arrow. It has to
    // follow the arrow, and a new key colour must be changed in both places.
    back.Stroke(Path().M(74, 56).L(100, 84).M(100, 56).L(74, 84).str(), Rgb(0xf29a8c), 10);
    out.Sprite(Ui::kDeleteKey, back);
    Svg tick = KeyTile(Rgb(0x5cc86a));
    tick.Stroke(Path().M(40, 72).L(64, 96).L(112, 46).str(), kWhite, 18);
    out.Sprite(Ui::kSubmitKey, tick);
}

// The exit dialog: "no" keeps playing (the play sign in the green of the play button), "yes"
// leaves through an open door on a pill of its own, quieter colour.
void ExitDialogArt(Output& out) {
    Svg pill(0, 0, 360, 120);
    const Color leave = Rgb(0x9aa0b4);
    // The radius 50 is half the height of 100, which makes the ends full half circles. The drop
    // lies 8 units below the face here, against 6 on the round buttons.
    pill.Shape(Path::RoundRect(8, 14, 344, 100, 50), Darker(leave, 0.25f), Flat());
    pill.Shape(Path::RoundRect(8, 6, 344, 100, 50), leave);
    out.Sprite(Ui::kLeaveButton, pill);

    Svg stay(0, 0, 120, 120);
    stay.Circle(60, 60, 54, kWhite, Flat());
    stay.Shape(Path::Poly({{46, 32}, {92, 60}, {46, 88}}), Rgb(0x5cc86a), OutlineColor(Rgb(0x5cc86a)));
    out.Sprite(Ui::kStayIcon, stay);

    Svg door(0, 0, 120, 120);
    const Color wood = Rgb(0xc98a4b);
    door.Shape(Path::RoundRect(22, 10, 76, 102, 8), Rgb(0x5a4a6e), Flat());    // the dark doorway
    // The leaf hides the doorway from x 22 to 70 and leaves 28 units of dark opening on the right.
    // Its free edge is shorter, y 20..104 against 10..112 at the hinge, which makes it look turned
    // in depth.
    door.Shape(Path::Poly({{22, 10}, {70, 20}, {70, 104}, {22, 112}}), wood);  // the door swung open
    door.Circle(60, 64, 5, Rgb(0xffe08a), Flat());
    door.Shape(Path::RoundRect(14, 108, 92, 8, 4), kWhite, Flat());
    out.Sprite(Ui::kDoorIcon, door);
}

// Pictures with the round face go through the local helper; those with another size or no face are
// built in blocks of their own and handed to Output directly.
void Buttons(Output& out) {
    // Makes the face, lets the caller's lambda draw on top of it, then stores the result. The
    // parameter is auto because each lambda has its own type.
    auto button = [&](const char* path, Color c, auto draw) {
        Svg s = RoundButton(c);
        draw(s);
        out.Sprite(path, s);
    };
    button(Ui::kPlayButton, Rgb(0x5cc86a), [](Svg& s) { Glyph(s, Path::Poly({{62, 44}, {116, 78}, {62, 112}})); });
    button(Ui::kHomeButton, Rgb(0xffa53a), [](Svg& s) {
        Glyph(s, Path::Poly({{80, 38}, {122, 76}, {108, 76}, {108, 116}, {52, 116}, {52, 76}, {38, 76}}));
    });
    button(Ui::kCameraButton, Rgb(0x4fb0e8), [](Svg& s) {
        Glyph(s, Path::RoundRect(38, 56, 84, 58, 12));
        // The lens is a disc in the button's colour, so it reads as a hole in the white body. It
        // is centred on the body, which spans x 38..122 and y 56..114.
        s.Circle(80, 85, 18, Rgb(0x4fb0e8), Flat());
        Glyph(s, Path::RoundRect(62, 46, 36, 14, 5));
    });
    button(Ui::kBackButton, Rgb(0xb08cf2), [](Svg& s) {
        Glyph(s, Path::Poly({{40, 78}, {80, 44}, {80, 64}, {118, 64}, {118, 92}, {80, 92}, {80, 112}}));
    });
    button(Ui::kCloseButton, Rgb(0xf0607a),
           [](Svg& s) { s.Stroke(Path().M(54, 52).L(106, 104).M(106, 52).L(54, 104).str(), kWhite, 16); });
    // Both zoom buttons share one drawing: lens, handle and horizontal bar make the minus, and the
    // extra vertical bar turns it into a plus.
    for (bool in : {true, false}) {
        button(in ? Ui::kZoomInButton : Ui::kZoomOutButton, Rgb(0x37c2b4), [in](Svg& s) {
            s.Stroke(Path::Ellipse(72, 70, 28, 28), kWhite, 10);
            // Starts about 30 units from the lens centre, on the ring of radius 28, so the handle
            // joins it without a gap.
            s.Stroke(Path().M(93, 92).L(116, 116).str(), kWhite, 14);
            s.Stroke(Path().M(60, 70).L(84, 70).str(), kWhite, 7);
            if (in) s.Stroke(Path().M(72, 58).L(72, 82).str(), kWhite, 7);
        });
    }
    button(Ui::kCategoryButton, Rgb(0xff6f91), [](Svg& s) {
        // Integer remainder and division give column and row, so i = 3 lands at x 84, y 82. Tiles
        // of 30 at a pitch of 38 leave gaps of 8, and the block spans 46..114 by 44..112, centred
        // on the face. The division must stay in integers, or the rows would slant.
        for (int i = 0; i < 4; ++i) Glyph(s, Path::RoundRect(46 + (i % 2) * 38.0f, 44 + (i / 2) * 38.0f, 30, 30, 8));
    });
    button(Ui::kForParentsButton, Rgb(0x6b8cff), [](Svg& s) {  // a padlock: for grown-ups
        // The shackle's legs run down to y 72 and the body starts at 70, so the body, drawn next,
        // hides their ends.
        s.Stroke(Path().M(60, 72).L(60, 58).Q(60, 38, 80, 38).Q(100, 38, 100, 58).L(100, 72).str(), kWhite, 10);
        Glyph(s, Path::RoundRect(48, 70, 64, 48, 10));
    });
    button(Ui::kRateUsButton, Rgb(0xffc145), [](Svg& s) { Glyph(s, Path::Star(80, 80, 44, 20, 5)); });
    button(Ui::kMoreGamesButton, Rgb(0xf36bd0), [](Svg& s) {
        Glyph(s, Path::RoundRect(34, 58, 92, 50, 24));
        s.Stroke(Path().M(56, 83).L(76, 83).M(66, 73).L(66, 93).str(), Rgb(0xf36bd0), 6);
        s.Circle(98, 78, 6, Rgb(0xf36bd0), Flat());
        s.Circle(108, 90, 6, Rgb(0xf36bd0), Flat());
    });
    {
        // A picture frame as large as the button, whose opaque rim covers the picture's edge and
        // corners, with a small play badge in the top corner.
        Svg s(0, 0, 220, 220);
        const Color rim = Rgb(0xf36bd0);
        // Both outlines go into one path with the even-odd rule: the area inside both counts twice
        // and stays unfilled. That leaves a see-through window from 34 to 186 in each direction,
        // with a rim 31 units wide around it.
        const std::string outer = Path::RoundRect(3, 3, 214, 214, 8), inner = Path::RoundRect(34, 34, 152, 152, 34);
        s.Raw("<path d=\"" + outer + inner + "\" fill=\"" + Hex(rim) + "\" fill-rule=\"evenodd\" stroke=\"" +
              Hex(Darker(rim, 0.35f)) + "\" stroke-width=\"5\"/>");
        s.Stroke(Path::RoundRect(30, 30, 160, 160, 38), kWhite, 8);
        s.Stroke(Path::RoundRect(14, 14, 192, 192, 8), Lighter(rim, 0.45f), 5, 0.8f);
        s.Circle(184, 36, 30, Rgb(0x5cc86a), OutlineColor(Darker(Rgb(0x5cc86a), 0.35f)));
        Glyph(s, Path::Poly({{175, 22}, {200, 36}, {175, 50}}));
        out.Sprite(Ui::kMoreGamesFrame, s);
    }
    {
        Svg s(0, 0, 160, 160);
        // Two rings without RoundButton's face or drop. The white one covers radii 59..73 and the
        // blue one 72..76, so they overlap by a unit and no gap shows between them.
        s.Stroke(Path::Ellipse(80, 80, 66, 66), Rgb(0xffffff), 14);
        s.Stroke(Path::Ellipse(80, 80, 74, 74), Rgb(0x57c7e3), 4);
        out.Sprite(Ui::kLanguageButton, s);
    }
    button(Ui::kPlayAgainButton, Rgb(0x5cc86a), [](Svg& s) {
        // The flags ask for the large arc, clockwise: from the right-hand side down and around to
        // the upper right, about 300 degrees. The arrowhead comes afterwards to cover the arc's
        // end at (96, 52).
        s.Stroke(Path().M(112, 80).A(32, 32, 0, 1, 1, 96, 52).str(), kWhite, 12);
        Glyph(s, Path::Poly({{84, 36}, {116, 44}, {100, 70}}));
    });
    button(Ui::kPicturesButton, Rgb(0xf6c945), [](Svg& s) {  // a frame with a hill and a sun
        Glyph(s, Path::RoundRect(36, 42, 88, 72, 10));
        s.Shape(Path::RoundRect(48, 54, 64, 48, 6), Rgb(0x8fd3f4), Flat());
        // The hill's lowest points lie on y 102, the lower edge of the sky, and its sides on the
        // sky's sides, so it fills the picture to the edge without spilling onto the white frame.
        s.Shape(Path::Poly({{48, 102}, {72, 74}, {90, 92}, {100, 82}, {112, 102}}), Rgb(0x5cc86a), Flat());
        s.Circle(98, 66, 7, Rgb(0xffe08a), Flat());
    });
    button(Ui::kDeleteButton, Rgb(0x9aa0b4), [](Svg& s) {
        Glyph(s, Path::RoundRect(54, 60, 52, 58, 8));
        Glyph(s, Path::RoundRect(46, 46, 68, 10, 4));
        Glyph(s, Path::RoundRect(70, 38, 20, 10, 3));
    });
    {
        Svg s(0, 0, 360, 120);
        s.Shape(Path::RoundRect(8, 14, 344, 100, 50), Darker(Rgb(0x5cc86a), 0.25f), Flat());
        s.Shape(Path::RoundRect(8, 6, 344, 100, 50), Rgb(0x5cc86a));
        out.Sprite(Ui::kTextButton, s);
    }
    // A blank tile in the pad's style; no digit or text is drawn on it.
    out.Sprite(Ui::kAnswerButton, KeyTile(Rgb(0xffc145)));
    GateKeys(out);
    ExitDialogArt(out);
}

// Draws a coloured border, then a cream area inset by 20 units with a radius 16 smaller: r = 60
// gives 44 inside, r = 50 gives 34. So r must be above 16 for the inner corners to stay round. The
// hearts come last because they overlap both the border and the cream.
void Panel(Output& out, const char* path, float w, float h, Color border, float r = 60, bool sliced = false) {
    Svg s(0, 0, w, h);
    s.Shape(Path::RoundRect(10, 10, w - 20, h - 20, r), border);
    s.Shape(Path::RoundRect(30, 30, w - 60, h - 60, r - 16), Rgb(0xfffaf6), Flat());
    for (float x : {70.0f, w - 70.0f}) s.Shape(Path::Heart(x, 34, 30), Lighter(border, 0.5f), Flat());
    // A sliced panel keeps its round corners and hearts when it is stretched to a screen's shape.
    constexpr int kCorner = 100;
    // The hearts' centres lie 70 units from the side and 34 from the top, inside the 100-unit
    // corners. Moving them further in would put them in the part that stretches.
    if (sliced)
        out.SlicedSprite(path, s, {kCorner, kCorner, kCorner, kCorner});
    else
        out.Sprite(path, s);
}

void Panels(Output& out) {
    Panel(out, Ui::kWindowPanel, 900, 1200, Rgb(0xb48cf2));
    Panel(out, Ui::kSmallPanel, 800, 600, Rgb(0x57c7e3));
    Panel(out, Ui::kNotificationPanel, 800, 180, Rgb(0xffc145), 50);
    // The one sliced panel. The radius is spelled out, though it equals the default, because the
    // sliced argument comes after it.
    Panel(out, Ui::kParentalGatePanel, 900, 700, Rgb(0x6b8cff), 60, true);
    Svg back(0, 0, 16, 16);
    // One even tone up to the canvas edges, with no rounding or outline. The lambda is called on
    // the spot to get a flat style that differs in its opacity alone.
    back.Shape(Path::RoundRect(0, 0, 16, 16, 0), Rgb(0x2a1830), [] {
        Style s = Flat();
        s.opacity = 0.6f;
        return s;
    }());
    out.Sprite(Ui::kBackdrop, back);
    // Rounded at the top only: its sides and bottom run off the picture, so the strip reaches the
    // screen's edges and nothing of her shows beside or below it.
    Svg strip(0, 0, 1200, 220);
    // The shape spans x -6..1206 and y 6..306 on a canvas of 1200 by 220. Its lower corners start
    // to curve at y 246, so they fall off the picture as well.
    strip.Shape(Path::RoundRect(-6, 6, 1212, 300, 60), Rgb(0xffe3ef), OutlineColor(Rgb(0xf39bc0)));
    out.Sprite(Ui::kStripPanel, strip);
    Svg field(0, 0, 600, 100);
    field.Shape(Path::RoundRect(6, 6, 588, 88, 24), kWhite, OutlineColor(Rgb(0xb0a0c8)));
    out.Sprite(Ui::kInputField, field);
    Svg white(0, 0, 8, 8);
    white.Shape(Path::RoundRect(0, 0, 8, 8, 0), kWhite, Flat());
    out.Sprite(Ui::kWhite, white);
    // Slider and switch parts, white so the layout tints them.
    Svg track(0, 0, 200, 40);
    track.Shape(Path::RoundRect(0, 0, 200, 40, 20), kWhite, Flat());
    out.Sprite(Ui::kControlTrack, track);
    Svg knob(0, 0, 80, 80);
    // A grey disc 3 units lower gives the knob a thin shaded edge underneath, ending at y 78 of
    // 80.
    knob.Circle(40, 42, 36, Rgb(0xb0a0c8), Flat());
    knob.Circle(40, 39, 36, kWhite, Flat());
    out.Sprite(Ui::kControlKnob, knob);
    Svg flash(0, 0, 16, 16);
    flash.Shape(Path::RoundRect(0, 0, 16, 16, 0), kWhite, Flat());
    out.Sprite(Ui::kFlash, flash);
}

void Snapshot(Output& out) {
    Svg frame(0, 0, 800, 1000);
    // As in the frame of the More Games button, even-odd filling of two nested outlines leaves the
    // middle open, here x 60..740 and y 60..940 for the photo.
    const std::string ring = Path::RoundRect(10, 10, 780, 980, 60) + Path::RoundRect(60, 60, 680, 880, 36);
    frame.Raw("<path d=\"" + ring +
              "\" fill=\"#f6c945\" fill-rule=\"evenodd\" stroke=\"#b07a22\" stroke-width=\"6\"/>");
    // The first six hearts go along the top and the other six along the bottom, each with its own
    // palette index. The step is 640 / 6, about 107: i = 0 gives x 80, i = 3 gives 400, and i = 6
    // starts again at 80 below.
    for (int i = 0; i < 12; ++i) {
        const float t = float(i) / 12.0f;
        const float x = i < 6 ? 80 + t * 2 * 640 : 80 + (t - 0.5f) * 2 * 640;
        frame.Shape(Path::Heart(x, i < 6 ? 35 : 965, 34), Palette(i), Flat());
    }
    // Sliced along the photo's edges: the frame grows taller for a picture on a tall screen, its
    // corners and hearts stay.
    out.SlicedSprite(Ui::kSnapshotFrame, frame, {60, 60, 60, 60});
    Svg tick(0, 0, 200, 200);
    tick.Circle(100, 100, 90, Rgb(0x5cc86a));
    tick.Stroke(Path().M(58, 104).L(88, 134).L(146, 70).str(), kWhite, 22);
    out.Sprite(Ui::kTick, tick);
}

void Languages(Output& out) {
    // The three flag pictures use the same 220 canvas and nearly the same rounded square, so they
    // line up when laid over one another. Change their size or radius together.
    Svg cube(0, 0, 220, 220);
    cube.Shape(Path::RoundRect(8, 8, 204, 204, 36), Rgb(0xffffff), OutlineColor(Rgb(0xc8b8e8)));
    out.Sprite(Ui::kFlagCube, cube);
    Svg sel(0, 0, 220, 220);
    sel.Stroke(Path::RoundRect(6, 6, 208, 208, 38), Rgb(0xffb020), 10);
    sel.Circle(186, 34, 26, Rgb(0x5cc86a));
    sel.Stroke(Path().M(174, 34).L(184, 44).L(200, 24).str(), kWhite, 7);
    out.Sprite(Ui::kFlagSelected, sel);
    Svg soon(0, 0, 220, 220);
    // The 0.6 opacity belongs to this white plate alone; the hourglass drawn over it keeps its
    // full colour.
    soon.Shape(Path::RoundRect(8, 8, 204, 204, 36), Rgb(0xffffff), [] {
        Style s = Flat();
        s.opacity = 0.6f;
        return s;
    }());
    soon.Shape(Path::Poly({{80, 60}, {140, 60}, {110, 110}}), Rgb(0xffc145));
    soon.Shape(Path::Poly({{110, 110}, {140, 160}, {80, 160}}), Rgb(0xffc145));
    // The two bars of the hourglass are 8 wide around y 56 and 164, so they meet the triangles'
    // flat sides at 60 and 160.
    soon.Stroke(Path().M(74, 56).L(146, 56).M(74, 164).L(146, 164).str(), Rgb(0x8c6a5a), 8);
    out.Sprite(Ui::kFlagSoon, soon);
}

void MoreGames(Output& out) {
    Svg mask(0, 0, 830, 300);
    mask.Shape(Path::RoundRect(0, 0, 830, 300, 40), kWhite, Flat());
    // The slices equal the corner radius of 40, which keeps the rounding out of the stretched
    // middle. Change both together.
    out.SlicedSprite(Ui::kBannerMask, mask, {40, 40, 40, 40});
    Svg tag(0, 0, 300, 64);
    tag.Shape(Path::RoundRect(2, 2, 296, 60, 30), Rgb(0xffffff), OutlineColor(Rgb(0xb48cf2)));
    // Sliced: the plate grows with the title and keeps its round ends.
    out.SlicedSprite(Ui::kBannerNameTag, tag, {32, 0, 32, 0});
    // One badge shape with two meanings: orange with a play triangle, or green with a download
    // arrow.
    for (bool play : {false, true}) {
        Svg s(0, 0, 200, 90);
        const Color c = play ? Rgb(0xffa53a) : Rgb(0x5cc86a);
        s.Shape(Path::RoundRect(4, 4, 192, 82, 40), c);
        if (play)
            s.Shape(Path::Poly({{84, 26}, {124, 45}, {84, 64}}), kWhite, Flat());
        else
            s.Shape(Path::Poly({{88, 22}, {112, 22}, {112, 44}, {126, 44}, {100, 70}, {74, 44}, {88, 44}}), kWhite,
                    Flat());
        out.Sprite(play ? Ui::kBadgePlay : Ui::kBadgeGet, s);
    }
    Svg cloud(0, 0, 100, 80);
    cloud.Shape(Path::Blob({{20, 60}, {14, 42}, {32, 30}, {46, 14}, {68, 20}, {82, 36}, {86, 58}}), Rgb(0xffffff),
                OutlineColor(Rgb(0x57a7e3)));
    cloud.Stroke(Path().M(50, 34).L(50, 56).M(40, 46).L(50, 56).L(60, 46).str(), Rgb(0x57a7e3), 5);
    out.Sprite(Ui::kCloudIcon, cloud);
    Svg play(0, 0, 80, 80);
    play.Circle(40, 40, 34, Rgb(0xffa53a));
    play.Shape(Path::Poly({{32, 24}, {56, 40}, {32, 56}}), kWhite, Flat());
    out.Sprite(Ui::kPlayIcon, play);
}

void Particles(Output& out) {
    Svg sparkle(0, 0, 64, 64);
    sparkle.Shape(Path::Star(32, 32, 30, 7, 4), Rgb(0xfff4b0), Flat());
    sparkle.Circle(32, 32, 6, kWhite, Flat());
    out.Sprite(Ui::kSparkle, sparkle);
    Svg star(0, 0, 64, 64);
    star.Shape(Path::Star(32, 34, 28, 12, 5), Rgb(0xffd84a));
    out.Sprite(Ui::kStar, star);
    Svg heart(0, 0, 64, 64);
    heart.Shape(Path::Heart(32, 34, 58), Rgb(0xff6f91));
    out.Sprite(Ui::kHeart, heart);
    Svg confetti(0, 0, 32, 48);
    confetti.Shape(Path::RoundRect(4, 4, 24, 40, 6), kWhite, Flat());  // white so it can be tinted
    out.Sprite(Ui::kConfetti, confetti);
}

// Layers a gradient, fourteen pale shapes and then the scenery chosen by kind; any kind other than
// 1, 2 or 3 adds no scenery. The seed fixes positions and colours, so the same arguments give the
// same drawing.
void Background(Output& out, const char* path, Color top, Color bottom, int seed, int kind) {
    Svg s(0, 0, 2000, 2000);
    const std::string sky = s.LinearGradient(top, 1, bottom, 1);
    s.GradientFill(Path::RoundRect(0, 0, 2000, 2000, 0), sky);
    for (int i = 0; i < 14; ++i) {  // soft floating shapes
        // Remainders scatter the shapes without a random generator. With seed 1, i = 0 gives (131,
        // 71) and i = 1 gives (528, 684). The seed must not be negative, as the remainder would be
        // too and could put shapes off the canvas.
        const float x = float((seed * 131 + i * 397) % 2000), y = float((seed * 71 + i * 613) % 2000);
        const Color c = Lighter(Palette(seed + i), 0.6f);
        Style st = Flat();
        st.opacity = 0.45f;
        if (i % 3 == 0)
            s.Shape(Path::Heart(x, y, 120), c, st);
        else if (i % 3 == 1)
            s.Shape(Path::Star(x, y, 70, 30, 5), c, st);
        else
            s.Circle(x, y, 60, c, st);
    }
    if (kind == 1) {  // dressing room: floor and a round mirror frame
        // Covers the floating shapes below y 1500, so they seem to hang on the wall only. The
        // mirror ends at y 1340, clear of the floor.
        s.Shape(Path::RoundRect(0, 1500, 2000, 500, 0), Rgb(0xf3d9c6), Flat());
        s.Stroke(Path().M(0, 1500).L(2000, 1500).str(), Rgb(0xe0bda4), 12);
        s.Ellipse(1000, 820, 420, 520, Lighter(Rgb(0xbfe6f5), 0.3f), OutlineColor(Rgb(0xe0a85a)));
    }
    if (kind == 2) {  // stage: curtains and a spotlight
        s.Ellipse(1000, 1700, 700, 160, Lighter(Rgb(0xfff4b0), 0.3f), [] {
            Style st = Flat();
            st.opacity = 0.7f;
            return st;
        }());
        s.Shape(Path::Blob({{0, 0}, {420, 0}, {300, 900}, {360, 2000}, {0, 2000}}, 0.6f), Rgb(0xe8506e));
        // The left curtain mirrored by hand, each x becoming 2000 - x: 420 is 1580 here and 300 is
        // 1700. Edit both lists together. They follow the spotlight so that they hang in front of
        // it.
        s.Shape(Path::Blob({{2000, 0}, {1580, 0}, {1700, 900}, {1640, 2000}, {2000, 2000}}, 0.6f), Rgb(0xe8506e));
    }
    if (kind == 3) {  // clouds
        for (int i = 0; i < 5; ++i) {
            // Five clouds 400 units apart at alternating heights of 300 and 520. Their points
            // reach 160 to each side, which leaves 80 between neighbours.
            const float x = 200 + i * 400.0f, y = 300 + (i % 2) * 220.0f;
            s.Shape(
                Path::Blob({{x - 160, y + 40}, {x - 110, y - 40}, {x, y - 80}, {x + 110, y - 40}, {x + 160, y + 40}}),
                kWhite, NoOutline());
        }
    }
    out.Sprite(path, s, 80);
}

void Logo(Output& out) {
    TextLook look;
    look.size = 120;
    look.fill = Rgb(0xff6f91);
    look.outline = Rgb(0xffffff);
    look.outlineWidth = 8;
    // RenderText yields a finished SDL surface instead of shapes, so this picture is stored with
    // SpriteSurface rather than Sprite.
    SDL_Surface* text = RenderText("Andika:bold", "Tuvo Dress Up", look);
    out.SpriteSurface(Ui::kHomeLogo, text);
}

// The hint's pointing hand (fingertip at the top centre) and the hold-to-start-again button.
void PlayHelpers(Output& out) {
    Svg hand(0, 0, 160, 200);
    const Color skin = Rgb(0xffd9bf);
    const Style outline = OutlineColor(Rgb(0xc98f72));
    // The tip is at x 80, the middle of the canvas. The palm, drawn next, starts at y 80 and hides
    // the finger's lower end and outline.
    hand.Shape(Path::RoundRect(62, 4, 36, 110, 18), skin, outline);    // the pointing finger
    hand.Shape(Path::RoundRect(30, 80, 104, 100, 34), skin, outline);  // palm and curled fingers
    hand.Shape(Path::RoundRect(14, 96, 34, 64, 17), skin, outline);    // thumb
    out.Sprite(Ui::kHintHand, hand);

    Svg again = RoundButton(Rgb(0xff7fae));
    // Three quarters of a circle around (80, 80), clockwise from the top to the left, leaving the
    // upper left quarter open.
    again.Stroke(Path().M(80, 42).A(38, 38, 0, 1, 1, 42, 80).str(), kWhite, 14);
    Glyph(again, Path::Poly({{80, 22}, {104, 42}, {80, 62}}));
    out.Sprite(Ui::kStartAgainButton, again);

    // Undo: an arrow curving back over the top to the left (the play screen mirrors it right to left).
    Svg undo = RoundButton(Rgb(0x8e7cf0));
    // Starts beside the arrowhead, which is drawn afterwards and covers the blunt end of the line;
    // the tail curls back to the lower left.
    undo.Stroke(Path().M(58, 66).Q(104, 44, 116, 82).Q(118, 112, 84, 116).str(), kWhite, 14);
    Glyph(undo, Path::Poly({{36, 66}, {68, 42}, {72, 88}}));
    out.Sprite(Ui::kUndoButton, undo);

    // Both states share the face and the speaker, so just the mark on its right changes: two sound
    // waves for on, a cross for off.
    for (bool on : {true, false}) {
        Svg speaker = RoundButton(Rgb(0x3fb6a8));
        Glyph(speaker, Path::Poly({{40, 64}, {60, 64}, {84, 42}, {84, 118}, {60, 96}, {40, 96}}));
        if (on) {
            speaker.Stroke(Path().M(98, 62).Q(110, 80, 98, 98).str(), kWhite, 9);
            speaker.Stroke(Path().M(110, 50).Q(130, 80, 110, 110).str(), kWhite, 9);
        } else {
            speaker.Stroke(Path().M(98, 64).L(126, 96).M(126, 64).L(98, 96).str(), kWhite, 10);
        }
        out.Sprite(on ? Ui::kMusicOnButton : Ui::kMusicOffButton, speaker);
    }

    Svg ring(0, 0, 200, 200);
    // The line is 20 wide around radius 88, so it reaches 98 and stays 2 units inside the canvas.
    ring.Stroke(Path::Ellipse(100, 100, 88, 88), Rgb(0xffe066), 20);
    out.Sprite(Ui::kHoldRing, ring);
}

}  // namespace

void GenerateUi(Output& out, const Context&) {
    Buttons(out);
    Panels(out);
    Snapshot(out);
    Languages(out);
    MoreGames(out);
    Particles(out);
    PlayHelpers(out);
    // The last two numbers are the seed and the kind. Each background has a different seed, so
    // their floating shapes differ in place and colour; kinds may repeat, as the clouds do for
    // kHome and kLanguages.
    Background(out, Backgrounds::kSplash, Rgb(0xffffff), Rgb(0xf1ecff), 1, 0);
    Background(out, Backgrounds::kHome, Rgb(0xffd6e8), Rgb(0xe6d9ff), 2, 3);
    Background(out, Backgrounds::kSelect, Rgb(0xd6f5ff), Rgb(0xe9ffe6), 3, 0);
    Background(out, Backgrounds::kPlay, Rgb(0xfff0f6), Rgb(0xffe3d6), 4, 1);
    Background(out, Backgrounds::kSnapshot, Rgb(0x8a6fd8), Rgb(0xd6b8ff), 5, 2);
    Background(out, Backgrounds::kLanguages, Rgb(0xd9f0ff), Rgb(0xfff6d9), 6, 3);
    Logo(out);
}

}  // namespace Art
