/*
 * Turns the portfolio recipe, a JSON document, into a picture for every icon, banner and general
 * image it lists, and puts out two copies of the document itself. GeneratePortfolio walks the
 * games first and the general images second, handing Picture an address, a size and a motif
 * number. Picture gets its output path from Local, paints a gradient, dots and a Motif on an Svg
 * and passes that to Output. A missing recipe, a malformed one or an address that Local rejects
 * ends the run with an exception.
 */
#include <cmath>
#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>
#include <stdexcept>
#include <string>

#include "Groups.h"
#include "Looks.h"
#include "tables/ArtCatalog.h"

using namespace TuvoCore;

namespace Art {

using namespace ArtCatalog;
namespace fs = std::filesystem;

namespace {

// One friendly motif per promoted game, picked by its place in the document.
void Motif(Svg& s, int kind, float cx, float cy, float k) {
    // The remainder makes the motifs repeat: number 7 draws the paw again and number 8 the
    // cupcake.
    switch (kind % 7) {
        case 0:  // paw
            s.Ellipse(cx, cy + 18 * k, 34 * k, 28 * k, Rgb(0xffffff));
            // The toes sit at -39, -13, 13 and 39; i % 3 is zero for the outer two, which stay at
            // 18 while the inner two rise to 34.
            for (int i = 0; i < 4; ++i)
                s.Circle(cx + (-39 + i * 26) * k, cy - (18 + (i % 3 ? 16 : 0)) * k, 12 * k, Rgb(0xffffff));
            break;
        case 1:  // cupcake
            s.Shape(Path::Poly(
                        {{cx - 40 * k, cy}, {cx + 40 * k, cy}, {cx + 28 * k, cy + 50 * k}, {cx - 28 * k, cy + 50 * k}}),
                    Rgb(0xf2c14e));
            s.Shape(Path::Blob({{cx - 48 * k, cy + 4 * k},
                                {cx - 30 * k, cy - 40 * k},
                                {cx, cy - 56 * k},
                                {cx + 30 * k, cy - 40 * k},
                                {cx + 48 * k, cy + 4 * k}}),
                    Rgb(0xffb0d0));
            s.Circle(cx, cy - 62 * k, 10 * k, Rgb(0xe8506e));
            break;
        case 2:  // flower
            for (int i = 0; i < 6; ++i) {
                // 1.047 is about a sixth of a full turn in radians, so six petals close the
                // circle.
                const float a = float(i) * 1.047f;
                s.Circle(cx + 30 * k * std::cos(a), cy + 30 * k * std::sin(a), 22 * k, Rgb(0xffffff));
            }
            s.Circle(cx, cy, 20 * k, Rgb(0xffd84a));
            break;
        case 3:  // fish
            s.Ellipse(cx, cy, 46 * k, 30 * k, Rgb(0xffa53a));
            s.Shape(Path::Poly({{cx + 40 * k, cy}, {cx + 74 * k, cy - 26 * k}, {cx + 74 * k, cy + 26 * k}}),
                    Rgb(0xffa53a));
            s.Circle(cx - 22 * k, cy - 6 * k, 7 * k, Rgb(0xffffff));
            break;
        case 4:  // rocket
            s.Shape(Path::Blob({{cx, cy - 64 * k},
                                {cx + 24 * k, cy - 20 * k},
                                {cx + 22 * k, cy + 40 * k},
                                {cx - 22 * k, cy + 40 * k},
                                {cx - 24 * k, cy - 20 * k}}),
                    Rgb(0xffffff));
            s.Circle(cx, cy - 10 * k, 11 * k, Rgb(0x57c7e3));
            s.Shape(Path::Poly({{cx - 14 * k, cy + 40 * k}, {cx + 14 * k, cy + 40 * k}, {cx, cy + 70 * k}}),
                    Rgb(0xffa53a));
            break;
        case 5:  // music note
            s.Circle(cx - 18 * k, cy + 36 * k, 18 * k, Rgb(0xffffff));
            s.Stroke(Path().M(cx - 2 * k, cy + 36 * k).L(cx - 2 * k, cy - 50 * k).L(cx + 36 * k, cy - 34 * k).str(),
                     Rgb(0xffffff), 10 * k);
            break;
        default:  // heart (this game)
            s.Shape(Path::Heart(cx, cy, 110 * k), Rgb(0xffffff));
            break;
    }
}

// The part after the base token becomes an output path, so ".." is refused because it could climb
// out of the content folder. The test is for the two characters anywhere, so a name such as
// "a..b.png" is refused too.
std::string Local(const std::string& url) {
    const std::string base = std::string(kPortfolioBaseToken) + "/";
    if (url.rfind(base, 0) != 0) throw std::runtime_error("portfolio URL without the base token: " + url);
    const std::string rel = url.substr(base.size());
    if (rel.find("..") != std::string::npos || rel.empty()) throw std::runtime_error("bad portfolio URL " + url);
    return std::string(kContentServerFolder) + "/" + rel;
}

void Picture(Output& out, const std::string& url, float w, float h, int kind) {
    std::string rel = Local(url);
    // The sprite path goes on without its extension. The size test leaves a bare ".png" as it is,
    // and other endings or capitals stay in the name.
    if (rel.size() > 4 && rel.substr(rel.size() - 4) == ".png") rel.resize(rel.size() - 4);
    Svg s(0, 0, w, h);
    const std::string g = s.LinearGradient(Palette(kind * 2), 1, Darker(Palette(kind * 2), 0.25f), 1);
    s.GradientFill(Path::RoundRect(0, 0, w, h, 0), g);
    for (int i = 0; i < 6; ++i) {
        Style st = Flat();
        st.opacity = 0.25f;
        // The remainders scatter the dots yet give the same picture on every run. With kind 1 and
        // i 2 the centre lies at 85% of the width and 13% of the height.
        s.Circle(w * float((i * 37 + kind * 11) % 100) / 100.0f, h * float((i * 53 + kind * 7) % 100) / 100.0f,
                 h * 0.12f, Rgb(0xffffff), st);
    }
    // Motifs are drawn for a short side of 200 units. A 256 square gives 1.28; an 830 by 200
    // header gives 1 times 1.5, because it is more than twice as wide as high.
    const float k = std::min(w, h) / 200.0f * (w > h * 2 ? 1.5f : 1.0f);  // banners: a bigger motif
    Motif(s, kind, w > h ? h * 0.6f : w / 2, h / 2, k);
    out.Sprite(rel, s);
}

}  // namespace

void GeneratePortfolio(Output& out, const Context& ctx) {
    const fs::path recipe = ctx.recipes / "portfolio" / kPortfolioFileName;
    std::ifstream in(recipe, std::ios::binary);
    if (!in) throw std::runtime_error("missing recipe " + recipe.string());
    std::ostringstream text;
    text << in.rdbuf();
    // With exceptions turned off a syntax error yields a discarded value, so the check below
    // reports bad JSON and a wrong structure with the same message.
    const nlohmann::ordered_json doc = nlohmann::ordered_json::parse(text.str(), nullptr, false);
    if (doc.is_discarded() || !doc.is_object() || !doc.contains("Games") || !doc.contains("common"))
        throw std::runtime_error("the portfolio recipe is not a portfolio document");
    int kind = 0;
    for (const auto& game : doc["Games"]) {
        // The game's own entry takes motif 6 and does not advance the counter, so its place in the
        // list never shifts the motifs of the others.
        const bool self = game.value("urlScheme", "") == "tuvodressup";
        Picture(out, game["imageUrls"]["icon"].get<std::string>(), float(kIconSize), float(kIconSize), self ? 6 : kind);
        Picture(out, game["imageUrls"]["wideBanner"].get<std::string>(), float(kBannerWidth), float(kBannerHeight),
                self ? 6 : kind);
        if (!self) ++kind;
    }
    int i = 0;
    for (const auto& [name, image] : doc["common"]["images"]["general"].items()) {
        const bool wide = name.find("header") != std::string::npos;
        Picture(out, image["url"].get<std::string>(), wide ? 830.0f : 256.0f, wide ? 200.0f : 256.0f, 2 + i++);
    }
    // Both copies use the text as it was read, not the parsed document, so layout, key order and
    // base tokens stay as the recipe has them.
    out.Text(std::string(kContentServerFolder) + "/" + kPortfolioFileName, text.str());
    out.Text(std::string(kDefaultPortfolio) + ".json", text.str());
}

}  // namespace Art
