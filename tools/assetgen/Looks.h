#pragma once
#include <array>
#include <string>

#include "Svg.h"
#include "tables/ArtCatalog.h"

namespace ArtCatalog = TuvoCore::ArtCatalog;

// Shared looks: palettes, the girls, and the body geometry in the body canvas (600 x 1000 units,
// y down, origin top left). ArtCatalog placements (centre offsets, y up) convert to these.
namespace Art {

struct Girl {
    Color skin;
    Color eyes;
    Color base;  // colour of the plain vest and shorts she wears under everything
    Color shoes;
    bool freckles;
    int style;  // hairstyle 0..5
};
const Girl& GirlLook(int girl);  // 1-based

Color HairColor(int n);                  // 1..8
Color MakeupColor(int category, int n);  // category 0 mascara, 1 lipstick, 2 blush, 3 eye shadow
Color EyeColor(int n);
Color Palette(int i);  // bright item palette, cycles

// Canvas for a slot: an Svg whose view box is the slot's rectangle in body coordinates.
Svg SlotCanvas(const ArtCatalog::Placement& p);
Svg BodyCanvas();

inline constexpr float kCx = 300.0f;  // body centre line

// Draws `f` for the left side, then mirrored about the centre line for the right.
template <typename F>
void BothSides(Svg& s, F f) {
    f();
    s.MirrorX(kCx);
    f();
    s.Pop();
}

// Body drawing pieces (body coordinates). lipsDy moves the mouth down (image y).
void DrawBody(Svg& s, int girl);
void DrawHead(Svg& s, int girl);                     // ears and her own face outline
void DrawFace(Svg& s, int girl);                     // her brows, nose and smile around the shared eyes, cheeks, lips
void DrawHand(Svg& s, const Girl& g, bool forearm);  // left hand; mirror for the right
std::string MouthPath(bool big, float dy);
void DrawHair(Svg& s, int girl, Color c);  // hair of one girl in one colour

}  // namespace Art
