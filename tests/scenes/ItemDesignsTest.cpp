// The wearables as the child sees them: every design of a category has its own shape (not the
// same outline in another colour), fits inside its picture, and every bottom hides the plain
// shorts she wears under it.
#include <SDL2/SDL_image.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <set>
#include <string>
#include <vector>

#include "tables/ArtCatalog.h"

using namespace TuvoCore;

namespace fs = std::filesystem;
using namespace ArtCatalog;

namespace {

fs::path AssetRoot() { return fs::read_symlink("/proc/self/exe").parent_path() / kAssetFolderName; }

std::string Format(std::string f, int n) {
    if (auto at = f.find("{0}"); at != std::string::npos) f.replace(at, 3, std::to_string(n));
    return f;
}

// The alpha channel of a picture, one byte per pixel.
struct Alpha {
    int width = 0, height = 0;
    std::vector<uint8_t> a;
    uint8_t At(int x, int y) const {
        return x < 0 || y < 0 || x >= width || y >= height ? 0 : a[size_t(y * width + x)];
    }
};

Alpha LoadAlpha(const fs::path& png) {
    Alpha out;
    SDL_Surface* loaded = IMG_Load(png.string().c_str());
    EXPECT_NE(loaded, nullptr) << png;
    if (!loaded) return out;
    SDL_Surface* s = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0);
    SDL_FreeSurface(loaded);
    out.width = s->w;
    out.height = s->h;
    out.a.resize(size_t(s->w * s->h));
    for (int y = 0; y < s->h; ++y) {
        const auto* row = static_cast<const uint8_t*>(s->pixels) + y * s->pitch;
        for (int x = 0; x < s->w; ++x) out.a[size_t(y * s->w + x)] = row[x * 4 + 3];
    }
    SDL_FreeSurface(s);
    return out;
}

// Intersection over union of the parts that are clearly drawn (half opaque or more).
double Overlap(const Alpha& p, const Alpha& q) {
    long both = 0, either = 0;
    for (size_t i = 0; i < p.a.size() && i < q.a.size(); ++i) {
        const bool a = p.a[i] >= 128, b = q.a[i] >= 128;
        both += a && b;
        either += a || b;
    }
    return either ? double(both) / double(either) : 1.0;
}

struct Strip {
    std::string atlas, names, art;
    int count;
};

// Every strip whose items are things to wear; the makeup, hair and eye colours are one tool or
// one lock in many colours by design.
std::vector<Strip> WearableStrips() {
    const std::set<std::string> colours = {"mascara", "lipstick", "blush", "eye_shadow", "hair_color", "eye_color"};
    std::vector<Strip> v;
    for (const CategoryInfo& c : kCategories)
        if (!colours.count(c.key)) v.push_back({c.thumbsAtlasPath, c.thumbsNamesPrefix, c.itemArtPath, c.itemCount});
    v.push_back({kHairAccessoryThumbsAtlas, kHairAccessoryThumbsNames, kHairAccessoriesPath, kHairAccessoryItemCount});
    return v;
}

// Two designs overlapping more than this are one outline: a colour repeat, or a trim too small
// to tell apart on a 160 px tile.
constexpr double kSameShape = 0.9;

TEST(ItemDesigns, NoTwoDesignsOfACategoryShareTheirOutline) {
    for (const Strip& strip : WearableStrips()) {
        SCOPED_TRACE(strip.atlas);
        const fs::path dir = AssetRoot() / (strip.atlas + ".atlas");
        std::vector<Alpha> thumbs;
        for (int n = 1; n <= strip.count; ++n) thumbs.push_back(LoadAlpha(dir / (Format(strip.names, n) + ".png")));
        for (int i = 0; i < strip.count; ++i)
            for (int j = i + 1; j < strip.count; ++j)
                EXPECT_LT(Overlap(thumbs[size_t(i)], thumbs[size_t(j)]), kSameShape)
                    << Format(strip.names, i + 1) << " and " << Format(strip.names, j + 1) << " have one outline";
    }
}

// The art of an item is its slot's picture: whatever reaches past the picture's edge is cut off
// straight on the girl (a skirt sliced at her side, a crown without its tip).
TEST(ItemDesigns, EveryItemStaysInsideItsPicture) {
    for (const Strip& strip : WearableStrips()) {
        for (int n = 1; n <= strip.count; ++n) {
            const std::string path = Format(strip.art, n);
            const Alpha a = LoadAlpha(AssetRoot() / (path + ".png"));
            int cut = 0;
            for (int x = 0; x < a.width; ++x) cut += (a.At(x, 0) > 8) + (a.At(x, a.height - 1) > 8);
            for (int y = 0; y < a.height; ++y) cut += (a.At(0, y) > 8) + (a.At(a.width - 1, y) > 8);
            EXPECT_EQ(cut, 0) << path << " is cut off along " << cut << " edge pixels";
        }
    }
}

// Where the plain shorts lie on the body (body units from its top left, y down): the outline the
// girls' art gives them, with its stroke.
const std::vector<std::pair<float, float>> kShorts = {{232, 598}, {368, 598}, {377, 678}, {307, 685},
                                                      {300, 662}, {293, 685}, {223, 678}};

bool InShorts(float x, float y) {
    bool in = false;
    for (size_t i = 0, j = kShorts.size() - 1; i < kShorts.size(); j = i++) {
        const auto [xi, yi] = kShorts[i];
        const auto [xj, yj] = kShorts[j];
        if ((yi > y) != (yj > y) && x < (xj - xi) * (y - yi) / (yj - yi) + xi) in = !in;
    }
    return in;
}

TEST(ItemDesigns, EveryBottomHidesTheShortsUnderIt) {
    const auto& skirts = kCategories[8];
    ASSERT_STREQ(skirts.key, "skirts");
    // The bottom's picture covers its slot; a body unit is kPpuBody / 100 of its pixels.
    const float left = kCharacterWidth / 2 + Slot::kBottom.x - Slot::kBottom.width / 2;
    const float top = kCharacterHeight / 2 - Slot::kBottom.y - Slot::kBottom.height / 2;
    for (int n = 1; n <= skirts.itemCount; ++n) {
        const std::string path = Format(kBottomsPath, n);
        const Alpha a = LoadAlpha(AssetRoot() / (path + ".png"));
        const float k = float(a.width) / Slot::kBottom.width;
        int bare = 0;
        for (float y = 590; y < 700; y += 1.0f)
            for (float x = 215; x < 385; x += 1.0f)
                if (InShorts(x, y) && a.At(int((x - left) * k), int((y - top) * k)) < 250) ++bare;
        EXPECT_EQ(bare, 0) << path << " leaves " << bare << " square body units of the shorts showing";
    }
}

// Body pixels from each pixel of a region of her body picture to her nearest opaque pixel
// (steps along rows and columns), for the region `x0, y0, width, height` of the body picture.
std::vector<int> DistanceToHer(const Alpha& body, int x0, int y0, int width, int height) {
    std::vector<int> d(size_t(width * height), 1 << 20);
    std::vector<int> queue;
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            if (body.At(x0 + x, y0 + y) >= 128) {
                d[size_t(y * width + x)] = 0;
                queue.push_back(y * width + x);
            }
    for (size_t next = 0; next < queue.size(); ++next) {
        const int at = queue[next], x = at % width, y = at / width;
        for (auto [nx, ny] : {std::pair{x + 1, y}, {x - 1, y}, {x, y + 1}, {x, y - 1}}) {
            if (nx < 0 || ny < 0 || nx >= width || ny >= height) continue;
            int& there = d[size_t(ny * width + nx)];
            if (there > d[size_t(at)] + 1) there = d[size_t(at)] + 1, queue.push_back(ny * width + nx);
        }
    }
    return d;
}

// Ruffles belong on the sleeve, the shoulder or the hem they trim: no part of a ruffled top
// stands off her arms, body and hips much further than a plain long sleeve (10 units) does.
TEST(ItemDesigns, RuffledTopsLieOnHerArmsBodyAndHips) {
    const Alpha body = LoadAlpha(AssetRoot() / (Format(kCharacterPath, 1) + ".png"));
    ASSERT_GT(body.width, 0);
    const float k = float(body.width) / kCharacterWidth;  // pixels per body unit
    const int left = int((kCharacterWidth / 2 + Slot::kTop.x - Slot::kTop.width / 2) * k);
    const int top = int((kCharacterHeight / 2 - Slot::kTop.y - Slot::kTop.height / 2) * k);
    for (int n : {kFirstLongSleeveTop, 15, 16}) {
        const std::string path = Format(kTopsPath, n);
        const Alpha a = LoadAlpha(AssetRoot() / (path + ".png"));
        const std::vector<int> d = DistanceToHer(body, left, top, a.width, a.height);
        float furthest = 0;
        for (int y = 0; y < a.height; ++y)
            for (int x = 0; x < a.width; ++x)
                if (a.At(x, y) >= 128) furthest = std::max(furthest, float(d[size_t(y * a.width + x)]) / k);
        EXPECT_LE(furthest, 14.f) << path << " stands " << furthest << " body units off her";
    }
}

}  // namespace
