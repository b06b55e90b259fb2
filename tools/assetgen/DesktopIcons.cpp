#include <string>

#include "Groups.h"
#include "Looks.h"
#include "tables/GameIdentity.h"

using namespace TuvoCore;

// The desktop's application icon: the first girl's head on a rounded tile, as hicolor PNGs and
// one scalable SVG. Written into their own tree (not the packaged assets), ready to install.
namespace Art {

namespace {

constexpr int kGirl = 1;
constexpr float kSide = 400;  // canvas units; 4 units per pixel at 100 px

Svg IconCanvas() {
    Svg s(kCx - kSide / 2, 10, kSide, kSide);
    const Color tile = Lighter(Palette(kGirl * 2), 0.55f);
    s.Shape(Path::RoundRect(s.x0() + 8, s.y0() + 8, kSide - 16, kSide - 16, 90), tile);
    // A little smaller than the portrait so her hair keeps clear of the tile's sides; the
    // canvas edge cuts her shoulders.
    s.Push("translate(300 250) scale(0.84) translate(-300 -235)");
    DrawBody(s, kGirl);
    DrawHair(s, kGirl, HairColor(ArtCatalog::kCharacters[kGirl - 1].defaultHair));
    s.Pop();
    return s;
}

}  // namespace

void GenerateDesktopIcons(Output& out, const Context&) {
    const std::string name = std::string(GameIdentity::kAndroidIdentifier);
    const Svg icon = IconCanvas();
    for (int size : {48, 64, 128, 256, 512}) {
        const std::string px = std::to_string(size);
        SDL_Surface* s = Render(icon, size * 100 / int(kSide));
        SavePng(s, out.File("hicolor/" + px + "x" + px + "/apps/" + name + ".png"));
        SDL_FreeSurface(s);
    }
    out.Text("hicolor/scalable/apps/" + name + ".svg", icon.Document(512, 512));
}

}  // namespace Art
