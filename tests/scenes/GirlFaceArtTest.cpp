// The six girls' faces as built: each has her own head outline, brows, nose and smile, while her
// eyes, cheeks and lips lie exactly where the shared makeup layers are drawn.
#include <SDL2/SDL_image.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "support/Pictures.h"
#include "tables/ArtCatalog.h"

using namespace TuvoCore;

namespace fs = std::filesystem;
using namespace ArtCatalog;
using Pictures::Contrast;
using Pictures::IsWhite;

namespace {

// An RGBA picture of a sprite, read in body units (x right, y down from the body canvas' top
// left); `origin` is where the sprite's top left lies in those units.
struct Picture {
    int width = 0, height = 0;
    float pixelsPerUnit = 1;
    float originX = 0, originY = 0;
    std::vector<uint8_t> rgba;

    bool Inside(float x, float y) const {
        const int px = int((x - originX) * pixelsPerUnit), py = int((y - originY) * pixelsPerUnit);
        return px >= 0 && py >= 0 && px < width && py < height;
    }
    const uint8_t* At(float x, float y) const {
        const int px = int((x - originX) * pixelsPerUnit), py = int((y - originY) * pixelsPerUnit);
        return rgba.data() + (size_t(py) * size_t(width) + size_t(px)) * 4;
    }
};

// The top left of a slot in body units (the body canvas is 600 x 1000, its centre at 0, 0 with y up).
Picture Load(const std::string& path, int ppu, Placement slot, float lowerBy = 0) {
    Picture p;
    const fs::path png = fs::read_symlink("/proc/self/exe").parent_path() / kAssetFolderName / (path + ".png");
    SDL_Surface* loaded = IMG_Load(png.string().c_str());
    EXPECT_NE(loaded, nullptr) << png;
    if (!loaded) return p;
    SDL_Surface* s = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0);
    SDL_FreeSurface(loaded);
    p.width = s->w;
    p.height = s->h;
    p.pixelsPerUnit = float(ppu) / 100.0f;
    p.originX = kCharacterWidth / 2 + slot.x - slot.width / 2;
    p.originY = kCharacterHeight / 2 - slot.y - slot.height / 2 + lowerBy;
    for (int y = 0; y < s->h; ++y) {
        const auto* row = static_cast<const uint8_t*>(s->pixels) + y * s->pitch;
        p.rgba.insert(p.rgba.end(), row, row + s->w * 4);
    }
    SDL_FreeSurface(s);
    return p;
}

std::string Numbered(const char* format, int n) {
    std::string s = format;
    return s.replace(s.find("{0}"), 3, std::to_string(n));
}

struct Girl {
    Picture body;
    bool Opaque(float x, float y) const { return body.At(x, y)[3] >= 250; }
    // A line or an edge of a feature drawn on her face: a step in colour within one unit. The
    // soft shading of her skin changes far more slowly, whatever her skin colour.
    bool Drawn(float x, float y) const {
        if (!Opaque(x, y) || !Opaque(x + 1, y) || !Opaque(x, y + 1)) return false;
        const uint8_t* p = body.At(x, y);
        return std::max(Contrast(p, body.At(x + 1, y)), Contrast(p, body.At(x, y + 1))) > 10;
    }
    bool White(float x, float y) const { return body.At(x, y)[3] >= 250 && IsWhite(body.At(x, y)); }
    // An edge drawn within `reach` units of a point.
    bool DrawnNear(float x, float y, float reach) const {
        for (float dy = -reach; dy <= reach; dy += 0.5f)
            for (float dx = -reach; dx <= reach; dx += 0.5f)
                if (Drawn(x + dx, y + dy)) return true;
        return false;
    }
};

std::vector<Girl> Girls() {
    std::vector<Girl> girls;
    for (int c = 1; c <= kCharacterCount; ++c) {
        Girl g{Load(Numbered(kCharacterPath, c), kPpuBody, Slot::kBody)};
        if (!g.body.rgba.empty()) girls.push_back(g);
    }
    return girls;
}

struct Box {
    float x0, y0, x1, y1;  // body units, y down
};

// Body units where `a` and `b` disagree (on both halves of the face only the left is looked at).
int Disagreeing(const Box& box, const std::function<bool(float, float)>& a, const std::function<bool(float, float)>& b,
                const std::function<bool(float, float)>& skip = nullptr) {
    int n = 0;
    for (float y = box.y0; y < box.y1; y += 0.5f)
        for (float x = box.x0; x < box.x1; x += 0.5f)
            if (!(skip && skip(x, y)) && a(x, y) != b(x, y)) ++n;
    return n / 4;  // square units
}

// The lips of both girls of a pair, with a margin: they differ in place and size on purpose
// (CharacterInfo::lipsOffset, bigLips) and are compared against the lipstick separately.
bool OnLips(float x, float y, int girl) {
    const CharacterInfo& c = kCharacters[size_t(girl)];
    const float dy = -c.lipsOffset.y;
    return c.bigLips ? x > 262 && x < 338 && y > 302 + dy && y < 337 + dy
                     : x > 270 && x < 330 && y > 306 + dy && y < 334 + dy;
}

struct Region {
    const char* name;
    Box box;
    bool outline;  // compares where she is opaque, not where lines are drawn
    int minimum;   // square units any two girls must differ by
};

TEST(GirlFaceArt, EveryTwoGirlsDifferInOutlineBrowsNoseAndSmile) {
    const std::vector<Girl> girls = Girls();
    ASSERT_EQ(girls.size(), size_t(kCharacterCount));
    const Region regions[] = {
        {"face outline round cheeks, jaw and chin", {150, 255, 450, 392}, true, 120},
        {"eyebrows", {214, 168, 290, 206}, false, 60},
        {"nose", {282, 255, 318, 299}, false, 25},
        {"smile around the lips", {240, 292, 360, 356}, false, 25},
    };
    for (const Region& r : regions) {
        for (int a = 0; a < kCharacterCount; ++a)
            for (int b = a + 1; b < kCharacterCount; ++b) {
                const Girl& ga = girls[size_t(a)];
                const Girl& gb = girls[size_t(b)];
                auto look = [&](const Girl& g) {
                    return std::function<bool(float, float)>(
                        [&g, &r](float x, float y) { return r.outline ? g.Opaque(x, y) : g.Drawn(x, y); });
                };
                const int n = Disagreeing(r.box, look(ga), look(gb),
                                          [&](float x, float y) { return OnLips(x, y, a) || OnLips(x, y, b); });
                EXPECT_GE(n, r.minimum) << "girls " << a + 1 << " and " << b + 1 << " share their " << r.name;
            }
    }
}

// Where a layer's picture ends, whether her face has an edge drawn there too: the share of the
// layer's outline points (alpha above half) without one within 1.5 units.
double UnmatchedOutline(const Picture& layer, const Girl& g, const Box& box) {
    const auto on = [&](float x, float y) { return layer.Inside(x, y) && layer.At(x, y)[3] > 128; };
    int edge = 0, unmatched = 0;
    for (float y = box.y0; y < box.y1; y += 0.5f)
        for (float x = box.x0; x < box.x1; x += 0.5f)
            if (on(x, y) && !(on(x - 1, y) && on(x + 1, y) && on(x, y - 1) && on(x, y + 1))) {
                ++edge;
                unmatched += !g.DrawnNear(x, y, 1.5f);
            }
    EXPECT_GT(edge, 0);
    return edge ? double(unmatched) / edge : 1.0;
}

// Points where the eye colour layer and her own eye disagree: inside the layer her eye shows
// the same catch lights (white) and iris (not white); just round it, her eye is white.
int IrisMismatch(const Picture& iris, const Girl& g, const Box& box) {
    const auto on = [&](float x, float y) { return iris.Inside(x, y) && iris.At(x, y)[3] >= 250; };
    const auto white = [&](float x, float y) { return IsWhite(iris.At(x, y)); };
    const float ring = 2.5f;
    int n = 0;
    for (float y = box.y0; y < box.y1; y += 0.5f)
        for (float x = box.x0; x < box.x1; x += 0.5f) {
            if (on(x, y)) {
                // Away from anti-aliased edges: the layer's and her own.
                if (on(x - 1, y) && on(x + 1, y) && on(x, y - 1) && on(x, y + 1) && !g.DrawnNear(x, y, 1.0f))
                    n += white(x, y) != g.White(x, y);
            } else if (on(x - ring, y) || on(x + ring, y) || on(x, y - ring) || on(x, y + ring)) {
                n += !g.White(x, y) && !g.DrawnNear(x, y, 0.5f);
            }
        }
    return n;
}

// The eye layers are drawn once for every girl: her eyes lie under her closed lids, the eye
// colour covers her iris.
TEST(GirlFaceArt, HerEyesLieUnderTheEyeLayers) {
    const std::vector<Girl> girls = Girls();
    ASSERT_EQ(girls.size(), size_t(kCharacterCount));
    const Box eye = {220, 207, 286, 270};  // the left eye (above her freckles), in body units
    const Picture iris = Load(Numbered(kEyeColorPath, 1), kPpuFace, Slot::kEyes);
    for (int c = 0; c < kCharacterCount; ++c) {
        SCOPED_TRACE("girl " + std::to_string(c + 1));
        const Girl& g = girls[size_t(c)];
        const Picture lids = Load(Numbered(kCharacterBlinkPath, c + 1), kPpuFace, Slot::kEyes);
        ASSERT_FALSE(lids.rgba.empty());
        int uncovered = 0;
        for (float y = eye.y0; y < eye.y1; y += 0.5f)
            for (float x = eye.x0; x < eye.x1; x += 0.5f)
                uncovered += g.Drawn(x, y) && !(lids.Inside(x, y) && lids.At(x, y)[3] >= 250);
        EXPECT_EQ(uncovered, 0) << "her eye shows beside her closed lids";
        EXPECT_LE(IrisMismatch(iris, g, eye), 5) << "the eye colour is not where her iris is";
    }
}

// Where a makeup layer colours her (a lipstick or blush sprite at its place on this girl), her
// face has to be there: the outline of her lips runs along the lipstick's edge, the blush lies
// on her.
TEST(GirlFaceArt, LipstickAndBlushLieOnHerLipsAndCheeks) {
    const std::vector<Girl> girls = Girls();
    ASSERT_EQ(girls.size(), size_t(kCharacterCount));
    const Picture blush = Load(Numbered(kBlushPath, 1), kPpuFace, Slot::kCheeks);
    ASSERT_FALSE(blush.rgba.empty());
    for (int c = 0; c < kCharacterCount; ++c) {
        SCOPED_TRACE("girl " + std::to_string(c + 1));
        const CharacterInfo& info = kCharacters[size_t(c)];
        const Girl& g = girls[size_t(c)];
        const Picture lipstick = Load(Numbered(info.bigLips ? kLipstickBigPath : kLipstickSmallPath, 1), kPpuFace,
                                      info.bigLips ? Slot::kLipsBig : Slot::kLipsSmall, -info.lipsOffset.y);
        ASSERT_FALSE(lipstick.rgba.empty());
        EXPECT_LE(UnmatchedOutline(lipstick, g, {250, 295, 350, 350}), 0.05) << "the lipstick's edge is not her lips'";
        int blushed = 0, offFace = 0;
        for (float y = 255; y < 330; y += 0.5f)
            for (float x = 180; x < 420; x += 0.5f)
                if (blush.Inside(x, y) && blush.At(x, y)[3] > 60) {
                    ++blushed;
                    offFace += !g.Opaque(x, y);
                }
        ASSERT_GT(blushed, 0);
        EXPECT_EQ(offFace, 0) << "blush beyond her cheeks";
    }
}

}  // namespace
