/*
 * Draws the start-up animation of a cat, its paws and the logo letters, and collects them in one
 * packed atlas. For each frame GenerateSplash works out a CatPose from the frame number, DrawCat
 * turns the pose into shapes on a fresh Svg, and Frame supplies the numbered name. The three
 * sequences differ only in how they fill the pose, so a change to DrawCat shows in all of them.
 * The letters come from RenderText as finished surfaces, each in a lit and an unlit version.
 */
#include <cmath>
#include <cstdio>
#include <string>

#include "Fonts.h"
#include "Groups.h"
#include "Items.h"
#include "Looks.h"

using namespace TuvoCore;

namespace Art {

using namespace ArtCatalog;

namespace {

const Color kFur = Rgb(0xffa94d);
const Color kBelly = Rgb(0xfff1de);

// DrawCat uses x directly as the head's horizontal canvas position, while y counts upwards from
// the line at 320. The defaults give a seated cat with open eyes.
struct CatPose {
    float x = 160, y = 0;  // head centre offset from the canvas centre line, y = head rise from the bottom
    float blink = 0;       // 0 open, 1 closed
    float look = 0;        // pupils left (-1) to right (1)
    float squash = 1;      // body height factor (crouch < 1)
    float stretch = 0;     // jump: 0 sitting, 1 fully stretched
    float tail = 0;        // tail swing
    bool body = true;
};

void DrawCat(Svg& s, const CatPose& p) {
    // Canvas y grows downwards, so a rise of 210 puts the head centre at 110.
    const float hx = p.x, hy = 320 - p.y;  // head centre in canvas coordinates
    if (p.body) {
        const float bodyH = 90 * p.squash;
        // Adding half the body height keeps the top of the body at a fixed distance below the
        // head, so a crouch pulls up the lower edge. A stretch moves the body right and up.
        const float bx = hx + 40 * p.stretch, by = hy + 70 + bodyH * 0.5f - 20 * p.stretch;
        // tail
        s.Stroke(Path().M(bx + 50, by + 20).Q(bx + 110 + 20 * p.tail, by - 10, bx + 96 + 30 * p.tail, by - 70).str(),
                 Darker(kFur, 0.35f), 22);
        // The same curve again, narrower: 16 over 22 leaves a dark rim of 3 units on either side.
        s.Stroke(Path().M(bx + 50, by + 20).Q(bx + 110 + 20 * p.tail, by - 10, bx + 96 + 30 * p.tail, by - 70).str(),
                 kFur, 16);
        s.Ellipse(bx, by, 62 + 40 * p.stretch, bodyH * 0.5f + 6, kFur);
        s.Ellipse(bx - 10, by + 6, 30 + 10 * p.stretch, bodyH * 0.32f, kBelly, NoOutline());
        // legs: tucked when sitting, reaching out when jumping
        const float reach = 50 * p.stretch;
        // At full stretch the front leg reaches 50 units out and 15 up, the back leg 50 out and
        // only 5 up, which tilts the cat into the jump.
        s.Ellipse(bx - 36 - reach, by + bodyH * 0.45f - reach * 0.3f, 16, 12, kFur);
        s.Ellipse(bx + 36 + reach, by + bodyH * 0.45f - reach * 0.1f, 16, 12, kFur);
    }
    // ears, head, face
    for (float side : {-1.0f, 1.0f}) {
        // side mirrors the shape about the head centre. The ears come before the head so that it
        // covers their base.
        s.Shape(Path::Poly({{hx + side * 24, hy - 48}, {hx + side * 58, hy - 92}, {hx + side * 66, hy - 30}}), kFur);
        s.Shape(Path::Poly({{hx + side * 34, hy - 50}, {hx + side * 56, hy - 78}, {hx + side * 58, hy - 42}}),
                Rgb(0xffc0c8), Flat());
    }
    s.Ellipse(hx, hy, 74, 62, kFur);
    s.Stroke(Path().M(hx - 10, hy - 60).L(hx - 6, hy - 40).M(hx + 10, hy - 60).L(hx + 6, hy - 40).str(),
             Darker(kFur, 0.3f), 5);
    s.Ellipse(hx, hy + 22, 40, 26, kBelly, NoOutline());
    for (float side : {-1.0f, 1.0f}) {
        const float ex = hx + side * 28, ey = hy - 6;
        if (p.blink > 0.7f) {
            s.Stroke(Path().M(ex - 13, ey).Q(ex, ey + 8, ex + 13, ey).str(), Rgb(0x5a3020), 5);
        } else {
            // A half blink of 0.5 gives a height of 10.2 instead of 17. Above 0.7 the branch
            // before this draws a closed lid instead.
            const float ry = 17 * (1 - p.blink * 0.8f);
            s.Ellipse(ex, ey, 15, ry, Rgb(0xffffff), OutlineColor(Rgb(0x8a4a20)));
            // The pupil's height follows the lid and stops at 12, so it stays inside the white; a
            // look of 1 shifts it 5 units, still within the eye's 15.
            s.Ellipse(ex + p.look * 5, ey + 2, 9, std::min(ry - 3, 12.0f), Rgb(0x3a2a20), Flat());
            s.Circle(ex + p.look * 5 + 3, ey - 4, 3.5f, Rgb(0xffffff), Flat());
        }
        s.Stroke(Path()
                     .M(hx + side * 30, hy + 20)
                     .L(hx + side * 70, hy + 12)
                     .M(hx + side * 30, hy + 28)
                     .L(hx + side * 70, hy + 32)
                     .str(),
                 Rgb(0x8a4a20), 2.5f);
    }
    s.Shape(Path::Poly({{hx - 7, hy + 12}, {hx + 7, hy + 12}, {hx, hy + 20}}), Rgb(0xff8fa0));
    s.Stroke(Path().M(hx - 12, hy + 28).Q(hx - 6, hy + 34, hx, hy + 26).Q(hx + 6, hy + 34, hx + 12, hy + 28).str(),
             Rgb(0x8a4a20), 3);
}

std::string Frame(const char* stem, int i) {
    char buf[64];
    // Four padded digits keep names in frame order when sorted. A stem too long for the buffer
    // would be cut, not overrun it.
    std::snprintf(buf, sizeof buf, "%s_%04d", stem, i);
    return buf;
}

// Fast at first, then slowing: 0.5 gives 0.75. Callers cap t at 1, because beyond that the curve
// falls again.
float Ease(float t) { return 1 - (1 - t) * (1 - t); }

}  // namespace

void GenerateSplash(Output& out, const Context&) {
    // Packed: the splash's many frames come in one read at start-up.
    Atlas atlas(out, Splash::kAtlas, Atlas::Storage::Packed);
    const float size = Splash::kCatFrameSize;
    // Peeking: rises from the bottom edge, blinks at frame 15, looks around, crouches to jump.
    for (int i = 1; i <= Splash::kPeakingFrames; ++i) {
        CatPose p;
        // The head climbs from 70 to 210 and rests there from frame 12; at frame 6 it is already
        // at 175.
        p.y = 70 + 140 * Ease(std::min(1.0f, float(i) / 12.0f));
        p.blink = (i == 15) ? 1.0f : (i == 14 || i == 16) ? 0.5f : 0.0f;
        // One full sine over frames 19 to 32, so the eyes are back in the middle when the crouch
        // begins.
        p.look = (i > 18 && i <= 32) ? std::sin(float(i - 18) / 14.0f * 2 * float(M_PI)) : 0.0f;
        p.tail = std::sin(float(i) / 6.0f);
        // Reaches a squash of 0.75 at frame 39. The 32 and 7 are tied to the length of the
        // sequence and need changing with it.
        if (i > 32) p.squash = 1 - 0.25f * float(i - 32) / 7.0f;
        Svg s(0, 0, size, size);
        DrawCat(s, p);
        atlas.Add(Frame(Splash::kPeakingStem, i), s);
    }
    // Jump: an arc with the body stretched at the top.
    for (int i = 1; i <= Splash::kJumpFrames; ++i) {
        // Runs from 0 to 1 with both ends included, which needs at least two frames. The sine is
        // zero at both ends, so the cat takes off and lands at a height of 200 and peaks at 290.
        const float t = float(i - 1) / float(Splash::kJumpFrames - 1);
        CatPose p;
        p.stretch = std::sin(t * float(M_PI));
        p.y = 200 + 90 * std::sin(t * float(M_PI));
        p.x = 130;
        p.tail = -p.stretch;
        p.squash = 0.8f + 0.2f * p.stretch;
        Svg s(0, 0, size, size);
        DrawCat(s, p);
        atlas.Add(Frame(Splash::kJumpStem, i), s);
    }
    // Peeks over the logo: only the head rises over the edge, ears twitch, one blink.
    for (int i = 1; i <= Splash::kPeaksFrames; ++i) {
        CatPose p;
        p.body = false;
        // Settles at 130 from frame 6. With the body off, nothing is drawn below the head.
        p.y = 20 + 110 * Ease(std::min(1.0f, float(i) / 6.0f));
        p.blink = (i == 18) ? 1.0f : (i == 17 || i == 19) ? 0.5f : 0.0f;
        p.look = std::sin(float(i) / 5.0f) * 0.6f;
        Svg s(0, 0, size, size);
        DrawCat(s, p);
        atlas.Add(Frame(Splash::kPeaksStem, i), s);
    }
    {
        Svg s(0, 0, 120, 80);
        s.Ellipse(60, 44, 34, 26, kFur);
        for (float x : {44.0f, 60.0f, 76.0f}) s.Stroke(Path().M(x, 56).L(x, 66).str(), Darker(kFur, 0.4f), 3);
        s.Ellipse(60, 38, 12, 9, Rgb(0xffc0c8), Flat());
        atlas.Add(Splash::kPawRight, s);
        Svg both(0, 0, 200, 80);
        for (float x : {56.0f, 144.0f}) {
            both.Ellipse(x, 44, 34, 24, kFur);
            for (float dx : {-14.0f, 0.0f, 14.0f})
                both.Stroke(Path().M(x + dx, 56).L(x + dx, 66).str(), Darker(kFur, 0.4f), 3);
        }
        atlas.Add(Splash::kPaws, both);
    }
    const char* letters[] = {"T", "U", "V", "O"};
    // Matched to the letters by index, so kLetterCount must not exceed the four entries of either
    // list.
    const uint32_t colours[] = {0xff6f91, 0xffa53a, 0x5cc86a, 0x4fb0e8};
    for (int i = 0; i < Splash::kLetterCount; ++i) {
        TextLook lit;
        lit.size = 160;
        lit.fill = Rgb(colours[i]);
        lit.outline = Darker(Rgb(colours[i]), 0.35f);
        lit.outlineWidth = 6;
        const std::string name = Format(Splash::kLetterNames, i + 1);
        atlas.AddSurface(name, RenderText("Andika:bold", letters[i], lit));
        // Copying the lit look keeps size and outline width the same, so only the colours change
        // when a letter lights up.
        TextLook off = lit;
        off.fill = Rgb(0xe4dcef);
        off.outline = Rgb(0xc8bcd8);
        atlas.AddSurface(name + Splash::kLetterOffSuffix, RenderText("Andika:bold", letters[i], off));
    }
}

}  // namespace Art
